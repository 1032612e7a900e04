/*
 * Lights solid meshes per pixel: the vertex shader carries corners and normals into the world, and
 * the fragment shader adds up ambient, diffuse and highlight there.
 */
#pragma once

namespace zen {

// Each instance brings the first three rows of its model matrix, its colour and its shine.

inline constexpr const char* kWorldVertexShader = R"(#version 300 es
uniform mat4 viewProjection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 row0;
layout(location = 3) in vec4 row1;
layout(location = 4) in vec4 row2;
layout(location = 5) in vec4 color;
layout(location = 6) in float shine;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out float vShine;

void main() {
  vec4 local = vec4(position, 1.0);
  vWorld = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
  mat3 linear = mat3(row0.x, row1.x, row2.x, row0.y, row1.y, row2.y, row0.z, row1.z, row2.z);
  // For a turn and a scale, this is the inverse transpose at the cost of three dot products.
  vec3 squares = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
  vNormal = linear * (normal / squares);
  vColor = color;
  vShine = shine;
  gl_Position = viewProjection * vec4(vWorld, 1.0);
}
)";

// Expects toLight at unit length, since it is used as it comes. Ambient light counts fully on a
// face turned up and at 0.6 on one turned down. Shine both strengthens and narrows the highlight:
// 0 leaves none, and 0.5 gives a factor of 0.5 with an exponent of 44. The result's alpha is fixed
// at 1, so that of the instance's colour has no effect.
inline constexpr const char* kWorldFragmentShader = R"(#version 300 es
precision highp float;
uniform vec3 eye;
uniform vec3 toLight;
uniform vec3 light;
uniform vec3 ambient;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in float vShine;
out vec4 result;

void main() {
  vec3 n = normalize(vNormal);
  float diffuse = max(dot(n, toLight), 0.0);
  // The sky lights what faces up a little more than what faces down.
  vec3 around = ambient * (0.8 + 0.2 * n.y);
  vec3 halfway = normalize(toLight + normalize(eye - vWorld));
  float highlight = vShine * pow(max(dot(n, halfway), 0.0), mix(8.0, 80.0, vShine));
  result = vec4(vColor.rgb * (around + light * diffuse) + light * highlight * 0.6, 1.0);
}
)";

}  // namespace zen
