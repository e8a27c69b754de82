// The input handlers the game's headers declare, read from the sources as a reader would: each
// class or struct with the classes it derives from publicly and the methods named input...
// in its public sections, with their number of parameters. Tests use it to check that every
// handler can be bound by name, so that no class with handlers can be left out unnoticed.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

struct headerHandler {
    std::string name;
    int parameters = 0;
    std::string file;
    int line = 0;
};

struct headerClass {
    std::string name;  // nested classes as "Outer::Inner"
    std::string file;
    std::vector<std::string> publicBases;  // unqualified names
    std::vector<headerHandler> handlers;   // public, declared by this class
};

struct headerHandlerScan {
    std::map<std::string, headerClass> classes;
    // Every line of every header that declares a method named input... (an access level or a
    // class the scan could not place is still counted here), to check the scan against.
    int declarationLines = 0;
    int placedDeclarations = 0;

    // The handlers of a class and of the classes it derives from publicly, by name; a name
    // the class declares again stands once.
    std::map<std::string, headerHandler> handlersOf(const std::string& className) const;
    // Whether `className` derives publicly, at any depth, from `baseName`.
    bool derivesFrom(const std::string& className, const std::string& baseName) const;
};

// Reads every .h file under `folder` (recursively).
headerHandlerScan scanHeaderHandlers(const std::string& folder);
