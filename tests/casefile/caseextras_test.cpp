// Tagged lines after a case's table block: written only when there are some, read back in order, and
// invisible to a reader of the nine case tags and the block.
#include <gtest/gtest.h>

#include "casefile.h"

using namespace zorvek;

namespace {

CaseFieldTexts Fields() {
    CaseFieldTexts f;
    FieldText(f, CaseField::A) = "Etanol";
    FieldText(f, CaseField::B) = "Agua";
    FieldText(f, CaseField::ALPHA) = "2";
    FieldText(f, CaseField::Q) = "1";
    FieldText(f, CaseField::ZF) = "0.2";
    FieldText(f, CaseField::XB) = "0.02";
    FieldText(f, CaseField::XD) = "0.8";
    FieldText(f, CaseField::R) = "3";
    return f;
}

TEST(CaseExtras, FollowTheBlockAndLeaveTheOlderReadingAsItWas) {
    EquilibriumTable table = DefaultEquilibriumTable();
    // A file without its "<E=" line, as another program may write it.
    std::string plain = CaseFileText(Fields(), CaseModel::Table, table);
    plain.erase(plain.find("<E=>\r\n"), 6);
    EXPECT_EQ(CaseExtrasText({}), "");
    const std::vector<CaseExtraLine> extras = {
        {"COMPONENT-A", "64-17-5"}, {"E-FEED", "5"}, {"VLETABLE", "x"}, {"PRESSURE-KPA", "101.325"}};
    const std::string text = plain + CaseExtrasText(extras);
    EXPECT_EQ(text.substr(0, plain.size()), plain);
    EXPECT_EQ(text.substr(plain.size()),
              "<COMPONENT-A=64-17-5>\r\n<E-FEED=5>\r\n<VLETABLE=x>\r\n<PRESSURE-KPA=101.325>\r\n");
    const CaseReadResult withExtras = ReadCaseText(text, "ENG");
    const CaseReadResult without = ReadCaseText(plain, "ENG");
    EXPECT_EQ(withExtras.status, without.status);
    EXPECT_EQ(withExtras.fields, without.fields); // "<E-FEED=" is not "<E=": E stays missing
    EXPECT_FALSE(withExtras.fields[static_cast<int>(CaseField::E)]);
    EXPECT_EQ(withExtras.tableModel, without.tableModel);
    ASSERT_EQ(withExtras.extras.size(), extras.size());
    for (size_t i = 0; i < extras.size(); ++i) {
        EXPECT_EQ(withExtras.extras[i].tag, extras[i].tag);
        EXPECT_EQ(withExtras.extras[i].value, extras[i].value);
    }
    EXPECT_TRUE(without.extras.empty());
    EXPECT_EQ(ExtraValue(withExtras.extras, "PRESSURE-KPA"), "101.325");
    EXPECT_EQ(ExtraValue(withExtras.extras, "NONE"), "");
}

TEST(CaseExtras, CaseTagsAndMalformedLinesAreNeitherWrittenNorRead) {
    for (const char* tag :
         {"A", "B", "ALPHA", "Q", "ZF", "XB", "XD", "R", "E", "VLE", "", "lower", "1X", "A B", "X=Y"})
        EXPECT_FALSE(IsExtraTag(tag)) << tag;
    EXPECT_EQ(CaseExtrasText({{"E", "7"}, {"Q", "0"}, {"OK-1", "a<b>[c]\r\nd"}}), "<OK-1=abcd>\r\n");
    // Tags before the block are the case tags; after it only the well-formed extras count.
    const std::string text = "<NOTE-1=before>\r\n[[\r\n]]\r\n<broken\r\n<E=9>\r\n<GOOD=1>\r\n<ALSO>\r\n";
    const std::vector<CaseExtraLine> read = ReadCaseExtras(text);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].tag, "GOOD");
    EXPECT_TRUE(ReadCaseExtras("<GOOD=1>\r\n").empty()); // no block at all
}

} // namespace
