#pragma once

#include <string>

namespace engine {

// A library opened when it is first needed instead of with the program: each that a program links, with all that it
// needs in turn, is loaded and bound before main, however late it is first used. It stays open until the end.
class SharedLibrary {
public:
    // By its ABI name, such as "libz.so.1". Throws std::runtime_error when it cannot be opened.
    explicit SharedLibrary(std::string name);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // The function of that name, as declared by the library's header: `Get<decltype(f)>("f")`. Throws
    // std::runtime_error when the library has none.
    template <class Function>
    Function* Get(const char* symbol) const {
        return reinterpret_cast<Function*>(Find(symbol));
    }

private:
    void* Find(const char* symbol) const;

    std::string _name;
    void* _handle;
};

}  // namespace engine

// In a struct with a SharedLibrary named `library`: a member that holds the library's `function`, typed as its header
// declares it. The header is only read, so nothing links against the library.
#define UPRIGHT_IMPORT(member, function) decltype(&function) member = library.Get<decltype(function)>(#function)
