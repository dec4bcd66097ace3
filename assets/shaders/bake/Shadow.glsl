// The town's depth as the sun sees it.
#pragma cull off

#ifdef VERTEX
void main() { gl_Position = ToClip(WorldPosition()); }
#else
void main() { fragColor = vec4(1); }
#endif
