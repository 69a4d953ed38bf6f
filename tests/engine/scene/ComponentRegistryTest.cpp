// A broken registry ends the start with a message naming the types; a repeated
// registration of the same type under its own name is the normal second engine.
#include <gtest/gtest.h>

#include "platform/scene/TypeInfo.h"

namespace wd::test {
namespace {

class RegistryBase : public Component {
 public:
  int size = 0;
  static void Bind(ClassBinder<RegistryBase>& b) { b.Field("size", &RegistryBase::size); }
};
class RegistryDerived : public RegistryBase {};
// Must stay unregistered, because the orphan case below depends on its absence.
class RegistryUnregisteredBase : public Component {};
class RegistryOrphan : public RegistryUnregisteredBase {};
class RegistryOther : public Component {};

class ComponentRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // In this style the child process runs the test binary again up to the EXPECT_DEATH statement,
    // passing through SetUp(), so RegistryBase is registered there too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ComponentRegistry::Register<RegistryBase>("RegistryBase");
  }
};

TEST_F(ComponentRegistryTest, TheSameRegistrationAgainKeepsTheFirstAndADerivedTypeHasItsBasesFields) {
  const TypeInfo& first = ComponentRegistry::Register<RegistryBase>("RegistryBase");
  EXPECT_EQ(&ComponentRegistry::Register<RegistryBase>("RegistryBase"), &first);
  const TypeInfo& derived = ComponentRegistry::Register<RegistryDerived, RegistryBase>("RegistryDerived");
  // The base link is the very object of the first registration. RegistryDerived declares no
  // fields, so finding "size" shows that the lookup covers those of its base.
  EXPECT_EQ(derived.base, &first);
  EXPECT_NE(derived.FindField("size"), nullptr);
}

TEST_F(ComponentRegistryTest, ABrokenRegistryAbortsWithAMessageNamingTheTypes) {
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_DEATH((ComponentRegistry::Register<RegistryOrphan, RegistryUnregisteredBase>("RegistryOrphan")),
               "Component registry: \"RegistryOrphan\" is registered before its base "
               "wd::test::.*RegistryUnregisteredBase.*register the base first");
  // One name for two types, then one type under two names. Each attempt dies in a child process,
  // so the registry of this process stays as SetUp() left it.
  EXPECT_DEATH(ComponentRegistry::Register<RegistryOther>("RegistryBase"),
               "\"RegistryBase\" is registered for wd::test::.*RegistryBase and again for "
               "wd::test::.*RegistryOther");
  EXPECT_DEATH(ComponentRegistry::Register<RegistryBase>("RegistryAlias"),
               "wd::test::.*RegistryBase is registered as \"RegistryBase\" and again as \"RegistryAlias\"");
}

}  // namespace
}  // namespace wd::test
