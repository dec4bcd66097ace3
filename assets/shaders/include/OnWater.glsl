// For what is painted onto the sea's surface. The sea's own depth is too coarse to lie on, so this floats just above.
#pragma blend premultiplied
#pragma cull off
#pragma zwrite off
#pragma offset -2

#ifdef VERTEX
vec4 OnWater(vec3 world) { return ToClip(vec3(world.x, 0.006, world.z)); }
#endif
