/* The floor of a command-line answer: a plain C program that writes the
 * text it is given (the answer's exact lines) to standard output. */
#include <stdio.h>
#include <string.h>

int main(int argc, char **argv) {
    if (argc != 2) return 2;
    return fwrite(argv[1], 1, strlen(argv[1]), stdout) == strlen(argv[1]) ? 0 : 1;
}
