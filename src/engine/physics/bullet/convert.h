/*
 * Converts vectors and quaternions to and from Bullet's types; `w` goes last into Bullet's
 * quaternion and first into ours.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

namespace rimguard {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace rimguard
