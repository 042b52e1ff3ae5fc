# extract_cpp_examples(<markdown> <name> <expected count>): writes each ```cpp block of the
# markdown file, as it stands there, to ${CMAKE_CURRENT_BINARY_DIR}/doc_examples/<name>_<n>.inc
# (n from 1), for tests to compile and run. The build configures again whenever the file changes,
# and stops when it holds another number of C++ examples than the tests compile: an example added
# to the document without a test, or a test left without its example, cannot go unnoticed.
function(extract_cpp_examples markdown name expected)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${markdown}")
  file(READ "${markdown}" text)
  set(opening "```cpp\n")
  string(LENGTH "${opening}" opening_length)
  set(count 0)
  while(TRUE)
    string(FIND "${text}" "${opening}" start)
    if(start EQUAL -1)
      break()
    endif()
    math(EXPR start "${start} + ${opening_length}")
    string(SUBSTRING "${text}" ${start} -1 text)
    string(FIND "${text}" "\n```" end)
    if(end EQUAL -1)
      message(FATAL_ERROR "${markdown}: a ```cpp block is never closed")
    endif()
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${text}" 0 ${end} block)
    string(SUBSTRING "${text}" ${end} -1 text)
    math(EXPR count "${count} + 1")
    # Written only when it changed, so that configuring again rebuilds nothing needlessly.
    file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/doc_examples/${name}_${count}.inc" CONTENT "${block}"
         @ONLY)
  endwhile()
  if(NOT count EQUAL expected)
    message(FATAL_ERROR "${markdown} holds ${count} C++ examples, and tests/docs compiles ${expected}: "
                        "give every example a test there")
  endif()
endfunction()
