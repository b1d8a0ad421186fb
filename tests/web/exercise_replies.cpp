// The exercise mode's replies as the native libraries give them, for the browser module's tests to
// compare byte for byte: each line of standard input is one command (webcalls.h), each reply one line
// of standard output. One page holds the exercise across the lines, as the module does.
// Usage: exercise_replies DATA_FOLDER < commands
#include <iostream>
#include <string>

#include "webcalls.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: exercise_replies DATA_FOLDER < commands\n";
        return 2;
    }
    zorvek::api::Session session(argv[1]);
    zorvek::web::ExercisePage page;
    for (std::string line; std::getline(std::cin, line);)
        std::cout << zorvek::web::ExerciseCommandJson(page, session, line) << '\n';
    return 0;
}
