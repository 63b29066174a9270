/*
 * Turns calls on a database reference into queries and writes for the kit, and lets snapshots be
 * walked by child. A reference holds only a kit pointer and a query, so making one contacts no
 * server and the kit must outlive it.
 */
#include "kits/cloud/database_kit.h"

#include <QCryptographicHash>

using Kind = DatabaseWrite::Kind;

// The tag hashes the serialized text, so two values share a tag when they serialize alike.
QString DatabaseETag(const Json& value) {
  const QByteArray text = QByteArray::fromStdString(value.dump());
  return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex();
}

QString DataSnapshot::RawJson() const { return Exists() ? JsonText(value) : QString(); }

DataSnapshot DataSnapshot::Child(const QString& name) const {
  const std::string wanted = name.toStdString();
  if (value.is_structured()) {
    // Going through items() serves arrays too, whose keys are "0", "1" and so on. A name not found
    // gives a snapshot that doesn't exist.
    for (const auto& child : value.items()) {
      if (child.key() == wanted) return {name, child.value()};
    }
  }
  return {name, nullptr};
}

std::vector<DataSnapshot> DataSnapshot::Children() const {
  std::vector<DataSnapshot> children;
  if (!value.is_structured()) return children;
  for (const auto& child : value.items()) {
    // Nulls count as empty locations: [null, 5] yields one child, with key "1".
    if (child.value().is_null()) continue;
    children.push_back({QString::fromStdString(child.key()), child.value()});
  }
  return children;
}

DatabaseReference DatabaseReference::Child(const QString& path) const {
  DatabaseReference child(*kit_);
  // Splitting and joining drops empty parts, so "a" with "/b//c/" gives "a/b/c", and a child of
  // the root gets no leading slash. The child starts with a fresh query, without this one's order
  // or limits.
  child.query_.path = (query_.path + '/' + path).split('/', Qt::SkipEmptyParts).join('/');
  return child;
}

void DatabaseReference::Read(KitCallback<DataSnapshot> done) const { kit_->Read(query_, done); }

Subscription DatabaseReference::Listen(KitCallback<DataSnapshot> changed) const {
  return kit_->Listen(query_, changed);
}

void DatabaseReference::StopListening(Subscription listener) const {
  kit_->StopListening(listener);
}

void DatabaseReference::Set(Json value, KitCallback<> done) const {
  kit_->Write({Kind::Set, Path(), std::move(value)}, done);
}

void DatabaseReference::SetIfUnchanged(Json value, const QString& etag, KitCallback<> done) const {
  // The tag fills ifMatch, which makes the write conditional; the other writes here leave it
  // unset.
  kit_->Write({Kind::Set, Path(), std::move(value), etag}, done);
}

void DatabaseReference::Update(Json children, KitCallback<> done) const {
  kit_->Write({Kind::Update, Path(), std::move(children)}, done);
}

void DatabaseReference::Remove(KitCallback<> done) const {
  kit_->Write({Kind::Remove, Path()}, done);
}

void DatabaseReference::SetOnDisconnect(Json value) const {
  kit_->WriteOnDisconnect({Kind::Set, Path(), std::move(value)});
}

void DatabaseReference::UpdateOnDisconnect(Json children) const {
  kit_->WriteOnDisconnect({Kind::Update, Path(), std::move(children)});
}

void DatabaseReference::RemoveOnDisconnect() const {
  kit_->WriteOnDisconnect({Kind::Remove, Path()});
}

void DatabaseReference::CancelOnDisconnect() const { kit_->CancelOnDisconnect(Path()); }
