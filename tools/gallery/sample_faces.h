#pragma once

#include <string>

// The faces that the gallery's sample players wear, as the server copies them from their profiles:
// a built-in face that goes with the name the samples give them (an even face a man's, an odd one
// a woman's), and the game's own account the first face.
inline std::string SampleFace(const std::string& uid) {
  if (uid == "pelmora-seed-02") return "1#10#000";  // Omar Haddad
  if (uid == "pelmora-seed-03") return "1#15#000";  // سارة
  if (uid == "pelmora-seed-04") return "1#5#000";   // Alexandra
  if (uid == "pelmora-seed-12") return "1#12#000";  // عبد الرحمن
  if (uid == "pelmora-support") return "1#0#000";
  return "1#8#000";
}
