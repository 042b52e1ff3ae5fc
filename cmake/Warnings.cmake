# nettest_warnings: the warning level of the project's own targets, which each of them links
# (PRIVATE). An interface target, not add_compile_options, so that a project that embeds this one
# keeps its own flags and a consumer of the installed libraries gets none of ours. Libraries that
# are installed link it as $<BUILD_INTERFACE:nettest_warnings>, so that it stays out of the export.
add_library(nettest_warnings INTERFACE)
target_compile_options(nettest_warnings INTERFACE -Wall -Wextra -Wpedantic $<$<BOOL:${NETTEST_WERROR}>:-Werror>)
