// The translation unit that precompiles a set of headers for other targets to
// reuse (Precompiled.cmake); it holds nothing of its own.
