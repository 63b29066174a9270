#pragma once

#include <vector>

#include "engine/json.h"
#include "kits/kit_result.h"

// What a location held at one moment.
struct DataSnapshot {
  bool Exists() const { return !value.is_null(); }
  // A null text for an empty location.
  QString RawJson() const;
  DataSnapshot Child(const QString& name) const;
  // In the order in which the database delivered them; the keys of an array are its indices.
  std::vector<DataSnapshot> Children() const;

  QString key;
  Json value;
};

// A location, or its children in an order, perhaps only the first or the last few of them. A limit
// without an order goes by priority.
struct DatabaseQuery {
  enum class Order { None, Priority, Key, Child };

  bool Selects() const { return order != Order::None || limitToFirst || limitToLast; }

  QString path;
  Order order = Order::None;
  // The path of the child that `Order::Child` compares.
  QString child;
  std::optional<int> limitToFirst;
  std::optional<int> limitToLast;
};

struct DatabaseWrite {
  enum class Kind { Set, Update, Remove };

  Kind kind;
  QString path;
  Json data;
  // When given, the write is refused with `kChangedMeanwhile` unless the location still holds the
  // value of this tag.
  QString ifMatch;
};

// How the database names a value that a client read, so that a write can depend on it.
QString DatabaseETag(const Json& value);
// The error of a write whose location no longer holds the value that it was based on.
inline constexpr auto kChangedMeanwhile = "the location has changed since it was read";

// The realtime database. Features use it through `DatabaseReference`.
class DatabaseKit : public QObject {
 public:
  // Holds true while the kit is connected, and false otherwise. It can only be listened to.
  static constexpr auto kConnectedPath = ".info/connected";

  // Connects, and from then on stays connected as far as it can.
  virtual void GoOnline() = 0;

  virtual void Read(const DatabaseQuery& query, KitCallback<DataSnapshot> done) = 0;
  virtual void Write(const DatabaseWrite& write, KitCallback<> done) = 0;
  // The server runs the write when this connection ends; a new connection starts with none.
  virtual void WriteOnDisconnect(const DatabaseWrite& write) = 0;
  virtual void CancelOnDisconnect(const QString& path) = 0;

  // Reports the current value and then every change, across reconnections, until it is stopped,
  // its owner ends or it reports a fault.
  virtual Subscription Listen(const DatabaseQuery& query, KitCallback<DataSnapshot> changed) = 0;
  virtual void StopListening(Subscription listener) = 0;
};

// A location of the database: `root.Child("Leaderboards_V2/Weekly").LimitToFirst(30).Read(done)`.
// Children without a priority come first, then by priority; children that lack the ordering child
// come first, then false, true, numbers, texts and objects; keys that are integers come first, by
// number. Ties go by key.
class DatabaseReference {
 public:
  explicit DatabaseReference(DatabaseKit& kit) : kit_(&kit) {}

  DatabaseReference Child(const QString& path) const;
  DatabaseReference OrderByPriority() const { return With(&DatabaseQuery::order, Order::Priority); }
  DatabaseReference OrderByKey() const { return With(&DatabaseQuery::order, Order::Key); }
  // Limits reading and listening to the first or the last children of the order. Only one of the
  // two may be given, and the count must be at least 1.
  DatabaseReference LimitToFirst(int count) const {
    return With(&DatabaseQuery::limitToFirst, count);
  }
  DatabaseReference LimitToLast(int count) const {
    return With(&DatabaseQuery::limitToLast, count);
  }
  const DatabaseQuery& Query() const { return query_; }
  const QString& Path() const { return query_.path; }

  void Read(KitCallback<DataSnapshot> done) const;
  Subscription Listen(KitCallback<DataSnapshot> changed) const;
  void StopListening(Subscription listener) const;

  // Null removes the location.
  void Set(Json value, KitCallback<> done = {}) const;
  // The same, only while the location still holds the value that `etag` names.
  void SetIfUnchanged(Json value, const QString& etag, KitCallback<> done) const;
  void Update(Json children, KitCallback<> done = {}) const;
  void Remove(KitCallback<> done = {}) const;

  void SetOnDisconnect(Json value) const;
  void UpdateOnDisconnect(Json children) const;
  void RemoveOnDisconnect() const;
  void CancelOnDisconnect() const;

 private:
  using Order = DatabaseQuery::Order;

  template <class Member, class Value>
  DatabaseReference With(Member member, Value value) const {
    DatabaseReference narrowed = *this;
    narrowed.query_.*member = value;
    return narrowed;
  }

  DatabaseKit* kit_;
  DatabaseQuery query_;
};
