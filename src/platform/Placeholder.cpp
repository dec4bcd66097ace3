// The platform layer.
