/* A library under SQLCipher's name that has none of its functions. */
int kovrel_not_sqlcipher(void) {
    return 0;
}
