// The worked solution's energy balance: only a case from components has it, after everything the
// solution held before, in the report's language.
#include <gtest/gtest.h>

#include "startupcase.h"
#include "workedsolution.h"

using namespace zorvek;

namespace {

EnergyReport Sample() {
    EnergyReport e;
    e.nameA = "Ethanol";
    e.nameB = "Water";
    e.pressureKPa = 101.325;
    e.modelName = "NRTL";
    e.feedFlow = 100;
    e.q = 1;
    e.HF = e.HLsatF = 5551.6;
    e.HVsatF = 45000;
    e.D = 23.077;
    e.B = 76.923;
    e.Qc = 1004.3;
    e.Qr = 1008.4;
    e.QcMin = 518.99;
    e.N = 9.725;
    e.NF = 7.923;
    e.notes = {"A note."};
    return e;
}

} // namespace

TEST(EnergySection, FollowsTheSolutionOnlyWhenThereIsOne) {
    for (const char* lang : {"ENG", "ESP"}) {
        ReportFields f = zorvek::test::StartupFields(lang, ",");
        const WorkedSolution plain = ComposeWorkedSolution(f, "mcth_temp1.jpg");
        f.energy = Sample();
        const WorkedSolution with = ComposeWorkedSolution(f, "mcth_temp1.jpg");
        const std::string section = "&LF" + EnergyBalanceSection(*f.energy, lang);
        EXPECT_EQ(with.statement, plain.statement);
        EXPECT_EQ(with.answers, plain.answers);
        EXPECT_EQ(with.results, plain.results + section);
        EXPECT_EQ(with.solution, plain.solution + section);
    }
}

TEST(EnergySection, StatesTheDutiesInEitherLanguage) {
    const EnergyReport e = Sample();
    const std::string eng = EnergyBalanceSection(e, "ENG"), esp = EnergyBalanceSection(e, "ESP");
    EXPECT_EQ(eng.rfind("&+BEnergy balance:&-B&LF", 0), 0u);
    EXPECT_EQ(esp.rfind("&+BBalance de energía:&-B&LF", 0), 0u);
    for (const std::string& s : {eng, esp}) {
        EXPECT_NE(s.find("= 1004&.3 kW"), std::string::npos) << s;
        EXPECT_NE(s.find("= 1008&.4 kW"), std::string::npos) << s;
        EXPECT_NE(s.find("518&.99 kW)"), std::string::npos) << s;
        EXPECT_NE(s.find("9&.725"), std::string::npos) << s;
        EXPECT_NE(s.find("A note.&LF"), std::string::npos) << s;
        EXPECT_EQ(s.find("Subcooled"), std::string::npos);
    }
    EXPECT_EQ(eng.find("Qr (minimum"), std::string::npos); // no minimum known, none written
    EXPECT_EQ(EnergyBalanceSection(e, "FRA"), "");
}
