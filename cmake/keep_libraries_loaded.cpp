// Linked only under the sanitizers. The graphics driver keeps a few allocations in its own globals; were it unloaded
// before the leak check, they would look lost, and a real leak through it would have no names in its stack.
extern "C" int dlclose(void*) {
    return 0;
}

// The message bus library that the window's input methods load keeps one buffer for the whole process, with no call
// to free it. It is no leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// The list of what was set aside would be read as the program's own errors.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
