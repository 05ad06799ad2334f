/* The floor of modelling: a plain C program that starts nec2c on each deck
 * it is given, one after another, in the deck's directory, and waits for
 * each; nothing read, nothing parsed. What any program that runs the same
 * nec2c runs pays on top of them is its own start and these waits.
 * Usage: floor-model-c NEC2C DIRECTORY DECK... */
#define _GNU_SOURCE
#include <spawn.h>
#include <stddef.h>
#include <sys/wait.h>

extern char **environ;

int main(int argc, char **argv) {
    if (argc < 4) return 2;
    for (int deck = 3; deck < argc; ++deck) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, argv[2]);
        char *run[] = {argv[1], "-i", argv[deck], "-o", "floor.out", NULL};
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, argv[1], &actions, NULL, run, environ) != 0) return 1;
        posix_spawn_file_actions_destroy(&actions);
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
    }
    return 0;
}
