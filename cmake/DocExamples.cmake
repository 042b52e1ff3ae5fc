# extract_examples(<markdown> <language> <name> <extension> <expected count>): writes each fenced
# block of the markdown file whose info string is <language> ("```cpp"), as it stands there, to
# ${CMAKE_CURRENT_BINARY_DIR}/doc_examples/<name>_<n>.<extension> (n from 1), for tests to compile
# or run. The build configures again whenever the file changes, and stops when it holds another
# number of such examples than the tests use: an example added to the document without a test, or
# a test left without its example, cannot go unnoticed.
function(extract_examples markdown language name extension expected)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${markdown}")
  file(READ "${markdown}" text)
  set(text "\n${text}")  # every fence then follows a line break
  set(count 0)
  while(TRUE)
    string(FIND "${text}" "\n```" start)
    if(start EQUAL -1)
      break()
    endif()
    math(EXPR start "${start} + 4")
    string(SUBSTRING "${text}" ${start} -1 text)
    string(FIND "${text}" "\n" line_end)
    string(SUBSTRING "${text}" 0 ${line_end} info)
    math(EXPR line_end "${line_end} + 1")
    string(SUBSTRING "${text}" ${line_end} -1 text)
    string(FIND "${text}" "\n```" close)
    if(close EQUAL -1)
      message(FATAL_ERROR "${markdown}: a ```${info} block is never closed")
    endif()
    math(EXPR block_end "${close} + 1")
    string(SUBSTRING "${text}" 0 ${block_end} block)
    # On past the closing fence's line.
    math(EXPR close "${close} + 4")
    string(SUBSTRING "${text}" ${close} -1 text)
    if(info STREQUAL language)
      math(EXPR count "${count} + 1")
      # Written only when it changed, so that configuring again rebuilds nothing needlessly.
      file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/doc_examples/${name}_${count}.${extension}"
           CONTENT "${block}" @ONLY)
    endif()
  endwhile()
  if(NOT count EQUAL expected)
    message(FATAL_ERROR "${markdown} holds ${count} ```${language} examples, and the tests use ${expected}: "
                        "give every example a test")
  endif()
endfunction()
