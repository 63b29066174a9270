/*
 * Draws a picture with its hue, saturation and brightness shifted. HsvPicture listens to an
 * HSVEffect, snaps its setting to coarse steps and repaints when the snapped setting changes.
 * Painting scales the picture to the size on screen before it shifts the colours, so the cost
 * follows the drawn size. ToggleHSVEffect switches an effect between the setting it had when the
 * toggle was built and a second one.
 */
#include "framework/widgets/effects/hsv_effect.h"

#include <QPainter>
#include <QtMath>
#include <span>

#include "engine/files.h"

namespace {

// They add up to 1, so each matrix row adds up to the setting's value, and a grey stays grey but
// for rounding.
constexpr double kLuminance[] = {0.299, 0.587, 0.114};
// The least changes that are worth drawing anew.
constexpr double kHueStep = 2, kSaturationStep = 0.1, kValueStep = 0.02;
constexpr int kFixedOne = 256;

double Snapped(double value, double step) { return std::round(value / step) * step; }

}  // namespace

// One matrix does it all: it turns and stretches each colour about the grey of its brightness.
QImage ShiftColors(const QImage& image, const HsvSetting& setting) {
  const double angle = qDegreesToRadians(setting.hueShift);
  const double along = setting.saturation * std::cos(angle);
  const double across = setting.saturation * std::sin(angle) / std::sqrt(3.0);
  int matrix[3][3];
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Hue 0 and saturation 1 give the identity. With hue 120, pure red (255, 0, 0) becomes (0,
      // 242, 0).
      const double turn = row == column ? along : (row + 1) % 3 == column ? -across : across;
      matrix[row][column] =
          qRound((kLuminance[column] * (1 - along) + turn) * setting.value * kFixedOne);
    }
  }
  // This format keeps colours unmultiplied by alpha, and its four-byte pixels leave no padding
  // between rows, so one span covers the image.
  QImage result = image.convertToFormat(QImage::Format_ARGB32);
  auto* pixels = reinterpret_cast<QRgb*>(result.bits());
  for (QRgb& pixel : std::span(pixels, result.width() * result.height())) {
    if (qAlpha(pixel) == 0) continue;
    const auto channel = [=](const int* weights) {
      const int sum =
          weights[0] * qRed(pixel) + weights[1] * qGreen(pixel) + weights[2] * qBlue(pixel);
      // Turned colours can leave the range: the red above comes out at -12 before the clamp.
      return std::clamp(sum / kFixedOne, 0, 255);
    };
    pixel = qRgba(channel(matrix[0]), channel(matrix[1]), channel(matrix[2]), qAlpha(pixel));
  }
  return result;
}

void HSVEffect::Apply(const HsvSetting& setting) {
  set_HueShift(setting.hueShift);
  set_Saturation(setting.saturation);
  set_Value(setting.value);
}

ToggleHSVEffect::ToggleHSVEffect(HSVEffect* material, const HsvSetting& second)
    : material_(material), first_(material->Setting()), second_(second) {}

void ToggleHSVEffect::On() {
  material_->Apply(second_);
  set_isToggled(true);
}

void ToggleHSVEffect::Off() {
  material_->Apply(first_);
  set_isToggled(false);
}

HsvPicture::HsvPicture(QQuickItem* parent) : QQuickPaintedItem(parent) {
  connect(this, &HsvPicture::nameChanged, this, &HsvPicture::Load);
}

void HsvPicture::SetEffect(HSVEffect* effect) {
  // Otherwise changes of the former effect would still call Follow.
  if (effect_) effect_->disconnect(this);
  effect_ = effect;
  for (auto change :
       {&HSVEffect::HueShiftChanged, &HSVEffect::SaturationChanged, &HSVEffect::ValueChanged}) {
    if (effect) connect(effect, change, this, &HsvPicture::Follow);
  }
  Follow();
  emit effectChanged();
}

void HsvPicture::paint(QPainter* painter) {
  if (image_.isNull()) return;
  QRectF box({}, QSizeF(image_.size()).scaled(size(), Qt::KeepAspectRatio));
  box.moveCenter(boundingRect().center());
  // Counts device pixels: under a scale of 2, a box 100 wide needs 200.
  const QSize pixels = painter->deviceTransform().mapRect(box).size().toSize();
  if (pixels.isEmpty()) return;
  const QImage fitted = image_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawImage(box, ShiftColors(fitted, shown_));
}

void HsvPicture::Load() {
  image_ = QImage(Content::Picture(name_).toLocalFile());
  // Half a unit per pixel: a picture of 400 by 200 asks for 200 by 100. One that fails to load
  // asks for 0 by 0.
  setImplicitSize(image_.width() / 2.0, image_.height() / 2.0);
  update();
}

void HsvPicture::Follow() {
  // Without an effect the default setting applies.
  const HsvSetting exact = effect_ ? effect_->Setting() : HsvSetting();
  const HsvSetting visible{Snapped(exact.hueShift, kHueStep),
                           Snapped(exact.saturation, kSaturationStep),
                           Snapped(exact.value, kValueStep)};
  // Hues 10.2 and 10.8 both snap to 10, so going from one to the other repaints nothing.
  if (std::exchange(shown_, visible) != visible) update();
}
