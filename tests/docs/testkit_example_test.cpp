// The complete example of docs/testkit.md, compiled and run as the document shows it.
#include "doc_examples/testkit_1.inc"
