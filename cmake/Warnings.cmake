# The warning level of every target of the project.
add_compile_options(-Wall -Wextra -Wpedantic)
if(NETTEST_WERROR)
  add_compile_options(-Werror)
endif()
