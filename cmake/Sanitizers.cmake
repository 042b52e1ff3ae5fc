# The address and undefined-behaviour sanitizers, for the whole build at once. Unlike the warnings
# these stay global on purpose: a sanitized library and an unsanitized program (a test, a fixture
# module, the generated resource sources) do not mix, so every target must get the flags, including
# any that a target forgets to ask for. A fuzz build instruments everything for coverage too, so
# that a fuzz target can link the project's own libraries; only the targets themselves link
# libFuzzer's driver.
if(NETTEST_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
# Optimised a little, as the fuzzer's authors advise: unoptimised, the instrumented readers spend
# most of their time in the instrumentation of their small inline helpers (a third of the speed).
if(NETTEST_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer -O1)
  add_link_options(-fsanitize=address,undefined)
endif()
