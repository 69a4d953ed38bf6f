// A broken registry ends the start with a message naming the types; a repeated
// registration of the same type under its own name is the normal second engine. A
// type's Bind runs once, when its members are first asked for.
#include <gtest/gtest.h>

#include "platform/scene/TypeInfo.h"

namespace wd::test {
namespace {

class RegistryBase : public Component {
 public:
  int size = 0;
  static void Bind(ClassBinder<RegistryBase>& b) { b.Field("size", &RegistryBase::size); }
};
// Adds nothing of its own, so a "size" found through this type can only come from its base.
class RegistryDerived : public RegistryBase {};
// No test registers this type, which is what makes registering RegistryOrphan on top of it fatal.
class RegistryUnregisteredBase : public Component {};
class RegistryOrphan : public RegistryUnregisteredBase {};
class RegistryOther : public Component {};
class RegistryCounted : public Component {
 public:
  // Counts for the whole process and is not reset between tests, so the expected 0 and then 1 hold
  // only while nothing has asked for this type's members before.
  static inline int binds = 0;
  bool shown = false;
  static void Bind(ClassBinder<RegistryCounted>& b) {
    ++binds;
    b.Field("shown", &RegistryCounted::shown).Requires("Body");
  }
};
class RegistryCountedChild : public RegistryCounted {};

class ComponentRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The threadsafe style starts the test program again for a death test and reruns the test from
    // its beginning, so the new process gets its RegistryBase from this SetUp as well.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ComponentRegistry::Register<RegistryBase>("RegistryBase");
  }
};

TEST_F(ComponentRegistryTest, TheSameRegistrationAgainKeepsTheFirstAndADerivedTypeHasItsBasesFields) {
  const TypeInfo& first = ComponentRegistry::Register<RegistryBase>("RegistryBase");
  EXPECT_EQ(&ComponentRegistry::Register<RegistryBase>("RegistryBase"), &first);
  const TypeInfo& derived = ComponentRegistry::Register<RegistryDerived, RegistryBase>("RegistryDerived");
  EXPECT_EQ(derived.base, &first);
  EXPECT_NE(derived.FindField("size"), nullptr);
}

TEST_F(ComponentRegistryTest, ATypeIsBoundOnceWhenItsMembersAreFirstAskedForItsDerivedTypesIncluded) {
  const TypeInfo& counted = ComponentRegistry::Register<RegistryCounted>("RegistryCounted");
  const TypeInfo& child = ComponentRegistry::Register<RegistryCountedChild, RegistryCounted>("RegistryCountedChild");
  EXPECT_EQ(RegistryCounted::binds, 0);
  EXPECT_NE(child.FindField("shown"), nullptr);  // the child's members start with its base's
  EXPECT_EQ(child.requiredPaths(), std::vector<std::string>{"Body"});
  // Both questions above went through the child, which inherits Bind. A count of 2 would mean the
  // inherited function had run again for the child itself.
  EXPECT_EQ(RegistryCounted::binds, 1);
  EXPECT_EQ(counted.FieldNames(), "shown");
  EXPECT_EQ(RegistryCounted::binds, 1);
}

TEST_F(ComponentRegistryTest, ABrokenRegistryAbortsWithAMessageNamingTheTypes) {
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // first argument in two.
  EXPECT_DEATH((ComponentRegistry::Register<RegistryOrphan, RegistryUnregisteredBase>("RegistryOrphan")),
               "Component registry: \"RegistryOrphan\" is registered before its base "
               "wd::test::.*RegistryUnregisteredBase.*register the base first");
  EXPECT_DEATH(ComponentRegistry::Register<RegistryOther>("RegistryBase"),
               "\"RegistryBase\" is registered for wd::test::.*RegistryBase and again for "
               "wd::test::.*RegistryOther");
  EXPECT_DEATH(ComponentRegistry::Register<RegistryBase>("RegistryAlias"),
               "wd::test::.*RegistryBase is registered as \"RegistryBase\" and again as \"RegistryAlias\"");
}

}  // namespace
}  // namespace wd::test
