// The dialog tests run with the component loaded by path and the host's strings on the chain.
#include "component_environment.h"

namespace {

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new nettest_test::ComponentEnvironment(/*load_component=*/true));

}  // namespace
