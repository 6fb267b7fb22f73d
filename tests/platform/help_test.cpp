#include "tests/platform/platform_fixture.h"
