// Linked only under the sanitizers. The graphics driver keeps a few allocations in its own globals; were it unloaded
// before the leak check, they would look lost, and a real leak through it would have no names in its stack.
extern "C" int dlclose(void*) {
    return 0;
}
