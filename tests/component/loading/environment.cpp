// The loading tests load the component themselves, as a host does; the set-up provides the rest.
#include "component_environment.h"

namespace {

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new nettest_test::ComponentEnvironment(/*load_component=*/false));

}  // namespace
