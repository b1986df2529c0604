// The leak checker's defaults for the game screen's tests. Its scan of dynamic thread-local
// storage reads past the table the C library keeps for modules loaded at run time (the window
// tests load the platform's plugins), and with some layouts of this program the scan itself
// crashes after every test has passed. Without the interception the scan skips that storage;
// the heap, the stacks and the static storage are still checked.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
