#pragma once

#include <QVector3D>

namespace gameplay {

// Keeps a label on the table upright on screen: it turns back by the camera's angle.
struct LockRotation {
  enum class RotationType { local, world };
  enum class RotationAxis { x, y, z };

  // Degrees; written by a flick game's camera when it turns.
  static inline float cameraRotation = 0;

  QVector3D additiveRotation;
  RotationType rotationType = RotationType::local;
  RotationAxis axis = RotationAxis::z;

  // The Euler angles, in degrees, that the label takes after the frame's updates.
  QVector3D Euler() const {
    QVector3D along;
    if (axis == RotationAxis::x) along = {1, 0, 0};
    if (axis == RotationAxis::y) along = {0, 1, 0};
    if (axis == RotationAxis::z) along = {0, 0, 1};
    return additiveRotation - along * cameraRotation;
  }
};

}  // namespace gameplay
