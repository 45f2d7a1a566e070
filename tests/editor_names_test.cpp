// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// The package name the editor proposes from a test's title: Bulgarian in its
// official Latin spelling, one hyphen between words, a name the package rules
// take.
#include "authoring/source.h"
#include "editor/names.h"

#include <gtest/gtest.h>

namespace {

struct Proposal {
    const char* title;
    const char* name;
};

class ProposedName : public testing::TestWithParam<Proposal> { };

TEST_P(ProposedName, IsTheTitleTransliterated)
{
    const std::string name = editor::proposed_package_name(GetParam().title);
    EXPECT_EQ(name, GetParam().name);
    if (!name.empty()) {
        EXPECT_TRUE(authoring::is_package_name(name)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Titles, ProposedName,
    testing::Values(Proposal { "Страни и столици в Европа", "strani-i-stolitsi-v-evropa" },
        // The country's own spelling, not the letter-by-letter "balgaria".
        Proposal { "България", "bulgaria" }, Proposal { "Градове в БЪЛГАРИЯ", "gradove-v-bulgaria" },
        Proposal { "Щастие", "shtastie" },
        // ия ends a word as ia, elsewhere it is iya; ь and ъ, й, ю, я.
        Proposal { "История на Ямбол", "istoria-na-yambol" }, Proposal { "Кралията", "kraliyata" },
        Proposal { "Шофьор, юнак, хайдук, ъгъл", "shofyor-yunak-hayduk-agal" },
        Proposal { "Цар Борис и Жечо Чучулигата", "tsar-boris-i-zhecho-chuchuligata" },
        // The web address in front goes, and the word ZOL the program's name carries.
        Proposal { "www.example.org ZOL по история", "po-istoria" },
        Proposal { "https://uchebni.example/test ZOL по ИТ - армейски чинове", "po-it-armeyski-chinove" },
        Proposal { "  --Числа 1–10 (5. клас)!  ", "chisla-1-10-5-klas" },
        Proposal { "Rivers & Seas", "rivers-seas" },
        // Cut after the last whole word within the limit.
        Proposal { "Владетели и събития от Първото и Второто българско царство",
            "vladeteli-i-sabitia-ot-parvoto-i-vtoroto" },
        Proposal { "Противоконституционствувателствувайте", "protivokonstitutsionstvuvatelstvuvayte" },
        Proposal { "Противоконституционствувателствувайте си", "protivokonstitutsionstvuvatelstvuvayte" },
        Proposal { "Противоконституционствувателствувайтедруго", "protivokonstitutsionstvuvatelstvuvaytedr" },
        Proposal { "ZOL", "zol" }, Proposal { "Editor", "editor-test" }, Proposal { "!!! ???", "" },
        Proposal { "Ελλάδα", "" }, Proposal { "", "" }));

TEST(Transliterated, KeepsWhatIsNotALetterOfEither)
{
    EXPECT_EQ(editor::transliterated("Ѝ и ѝ: Ελλάδα 42, Ab"), "i i i: Ελλάδα 42, ab");
}

} // namespace
