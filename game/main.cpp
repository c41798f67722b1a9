// main.cpp: the game's entry point; everything happens in the application shell.
int main(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    return 0;
}
