/*
 * Draws boxes, glyphs and pictures with one program, so that they can share a batch. The vertex
 * stage maps window pixels, counted from the lower left, to clip space: x = 200 in a window 800
 * wide becomes -0.5. It divides glyph coordinates by the sheet's size, while picture coordinates
 * arrive as fractions. The clip rectangle becomes a centre and half size, the form that the
 * fragment stage's distance function takes.
 */
#pragma once

namespace zen {

// The attributes are the members of Vertex, in order. A software rasteriser pays for every line at every pixel.

inline constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 windowSize;
uniform vec2 glyphSheetSize;
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec3 localAndCut;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 borderColor;
layout(location = 4) in vec4 halfSizeBorderSoftness;
layout(location = 5) in vec4 corners;
layout(location = 6) in vec4 clipRect;
layout(location = 7) in vec4 clipCorners;
layout(location = 8) in float source;
out vec4 vLocalAndUv;
out vec4 vColor;
out float vCut;
flat out vec4 vBorderColor, vBox, vCorners, vClip, vClipCorners;
flat out vec3 vIsGlyphPictureSoft;

void main() {
  gl_Position = vec4(positionAndUv.xy / windowSize * 2.0 - 1.0, 0.0, 1.0);
  vIsGlyphPictureSoft = vec3(source == 1.0, source == 2.0, halfSizeBorderSoftness.w > 1.0);
  vLocalAndUv = vec4(localAndCut.xy, source == 1.0 ? positionAndUv.zw / glyphSheetSize : positionAndUv.zw);
  vCut = localAndCut.z;
  vColor = color;
  vBorderColor = borderColor;
  vBox = vec4(halfSizeBorderSoftness.xyz, 1.0 / halfSizeBorderSoftness.w);
  vCorners = corners;
  vClip = vec4(clipRect.xy + clipRect.zw, clipRect.zw - clipRect.xy) / 2.0;
  vClipCorners = clipCorners;
}
)";

// Coverage is 0.5 on the box's edge and falls outward over the softness: one pixel outside with
// softness 4 gives 0.25, eased to about 0.16. The border blends into the fill at its own width
// inside the edge, so with a width of 3 the two are mixed evenly 3 pixels in. Multiplying the
// whole colour by coverage, alpha included, suits the renderer's blending.
inline constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D glyphs;
uniform sampler2D picture;
in vec4 vLocalAndUv;
in vec4 vColor;
in float vCut;
flat in vec4 vBorderColor, vBox, vCorners, vClip, vClipCorners;
flat in vec3 vIsGlyphPictureSoft;
out vec4 result;

// Negative inside the box.
float DistanceToBox(vec2 point, vec2 halfSize, vec4 corners) {
  vec2 leftAndRight = point.y > 0.0 ? corners.xy : corners.wz;
  float radius = point.x > 0.0 ? leftAndRight.y : leftAndRight.x;
  vec2 beyond = abs(point) - halfSize + radius;
  return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

void main() {
  float outside = DistanceToBox(vLocalAndUv.xy, vBox.xy, vCorners);
  float coverage = clamp(0.5 - outside * vBox.w, 0.0, 1.0);
  float eased = coverage * coverage * (3.0 - 2.0 * coverage);
  if (vIsGlyphPictureSoft.z > 0.5) coverage = eased;
  coverage *= clamp(min(vCut, 0.5 - DistanceToBox(gl_FragCoord.xy - vClip.xy, vClip.zw, vClipCorners)), 0.0, 1.0);

  vec4 fill = vColor;
  if (vIsGlyphPictureSoft.x > 0.5) coverage *= textureLod(glyphs, vLocalAndUv.zw, 0.0).r;
  if (vIsGlyphPictureSoft.y > 0.5) fill *= textureLod(picture, vLocalAndUv.zw, 0.0);
  result = mix(vBorderColor, fill, clamp(0.5 - outside - vBox.z, 0.0, 1.0)) * coverage;
}
)";

}  // namespace zen
