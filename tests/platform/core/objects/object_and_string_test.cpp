// Run-time class records and CString formatting.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <platform/cstring.h>
#include <platform/object.h>

// A named namespace: the records are used through pointers the compiler cannot follow.
namespace runtime_class_test {

// The DYNCREATE pair gives the class a record that can also make objects, which needs a default
// constructor.
class Creatable : public CObject {
    DECLARE_DYNCREATE(Creatable)
};
IMPLEMENT_DYNCREATE(Creatable, CObject)

class NotCreatable : public Creatable {
    // The DYNAMIC pair records name and base without a factory. The creatable base does not lend
    // its own, so CreateObject on this record gives null.
    DECLARE_DYNAMIC(NotCreatable)
};
IMPLEMENT_DYNAMIC(NotCreatable, Creatable)

}  // namespace runtime_class_test

namespace {

using runtime_class_test::Creatable;
using runtime_class_test::NotCreatable;

TEST(RuntimeClass, RecordsNameBaseAndCreation)
{
    const CRuntimeClass* derived = RUNTIME_CLASS(NotCreatable);
    EXPECT_STREQ(derived->m_lpszClassName, "NotCreatable");
    EXPECT_EQ(derived->m_pBaseClass, RUNTIME_CLASS(Creatable));
    EXPECT_TRUE(derived->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    // A class counts as derived from itself, but a base never counts as derived from its subclass.
    EXPECT_TRUE(derived->IsDerivedFrom(derived));
    EXPECT_FALSE(RUNTIME_CLASS(Creatable)->IsDerivedFrom(derived));

    EXPECT_EQ(derived->CreateObject(), nullptr);
    // CreateObject hands ownership to the caller, so the holder deletes the object through its
    // CObject base.
    std::unique_ptr<CObject> made(RUNTIME_CLASS(Creatable)->CreateObject());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(Creatable));
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(made->IsKindOf(RUNTIME_CLASS(NotCreatable)));
}

TEST(CStringFormat, FormatsTextsOfAnyLength)
{
    CString text;
    text.Format("%d-%s", 21600, "x");
    EXPECT_EQ(text, "21600-x");

    // With the two brackets the results are 257, 258, 259 and 10002 characters long.
    for (std::size_t length : {255u, 256u, 257u, 10000u}) {
        const std::string long_text(length, 'y');
        text.Format("[%s]", long_text.c_str());
        EXPECT_EQ(text.str(), "[" + long_text + "]") << length;
    }
    // The same object is used again, so nothing of the 10002 characters may remain.
    text.Format("%d", 5);
    EXPECT_EQ(text, "5") << "a short text after a long one";

    // A null format clears the text; the "5" from the call before must not survive.
    text.Format(nullptr);
    EXPECT_TRUE(text.IsEmpty());
}

}  // namespace
