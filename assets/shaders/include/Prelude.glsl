// Comes before every shader. A shader is one file of GLSL ES 3.00 that is compiled twice, with VERTEX and then with
// FRAGMENT defined. At the start of a line it may say, with the default first:
//
//   #include "File.glsl"                                  from this folder, once
//   #pragma queue opaque|background|transparent|overlay   and a shift if wanted, as in: transparent +10
//   #pragma blend off|alpha|premultiplied|add|multiply|under|max
//   #pragma cull back|front|off
//   #pragma ztest on|off
//   #pragma zwrite on|off
//   #pragma points off|on                                 draws the vertices, and not the triangles
//   #pragma offset 0                                      negative pulls toward the camera
//   #pragma tag Name                                      lets a view choose the meshes drawn with this shader
//
// Uniforms are float, vec2 to vec4, mat4, sampler2D or sampler2DShadow. One that nobody set is zero, or white.
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;

uniform mat4 _ObjectToWorld;
uniform mat4 _WorldToView;
uniform mat4 _ViewToClip;
uniform mat4 _WorldToClip;
uniform vec3 _CameraPos;
uniform vec4 _Viewport;  // x, y, width, height in pixels
uniform float _Time;     // scaled seconds

#ifdef VERTEX
#define varying out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv0;
layout(location = 5) in vec2 aUv1;
layout(location = 6) in vec2 aUv2;

vec3 WorldPosition() { return (_ObjectToWorld * vec4(aPosition, 1)).xyz; }
#else
#define varying in
out vec4 fragColor;
#endif

vec4 ToClip(vec3 world) { return _WorldToClip * vec4(world, 1); }

#define saturate(x) clamp(x, 0.0, 1.0)
