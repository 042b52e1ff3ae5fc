# The address and undefined-behaviour sanitizers, for the whole build at once: a sanitized library
# and an unsanitized program do not mix.
if(NETTEST_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
