// The utility library.
