// The saved record's file form: exact bytes, key order, and what damage looks like.
#include <gtest/gtest.h>

#include "frame/save.h"

// The whole text is compared, so renaming, reordering or adding a field, or changing a default,
// fails here. The defaults are not uniform: status_belcor starts "open" while the other statuses
// start "block", and each power starts at 3.
TEST(SaveFile, DefaultRecordIsCompactInFieldOrder) {
    EXPECT_EQ(save_to_json(Save{}),
              R"({"lang":"none","player":"none","money":0,"vendra_brakko":0,"vendra_corran":0,"vendra_yandel":0,)"
              R"("vendra_marbo":0,"vendra_kobal":0,"quest_velko":0,"quest_drenn":0,"quest_tamsa":0,"quest_tarvok":0,)"
              R"("quest_trivex":0,"quest_belcor":0,"status_velko":"block","status_drenn":"block","status_tamsa":"block",)"
              R"("status_tarvok":"block","status_belcor":"open","suit_drenn":"none","power_velko":3,"power_drenn":3,)"
              R"("power_tamsa":3,"power_tarvok":3,"power_belcor":3,"faelin_dango":"none","tarvok_condition":"adult",)"
              R"("period":"present"})");
}

TEST(SaveFile, RoundTripsEveryField) {
    Save s;
    // The values set here differ from the defaults, because a key lost on the way would come back
    // as its default and go unnoticed.
    s.lang = "portu";
    s.player = "tarvok";
    s.money = -12;
    s.vendra_kobal = 4;
    s.quest_belcor = 2147483647;
    s.status_tarvok = "open";
    s.power_belcor = 16;
    s.faelin_dango = "access";
    s.tarvok_condition = "child";
    s.period = "past";
    const auto back = save_from_json(save_to_json(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);
}

TEST(SaveFile, MissingKeysKeepDefaultsAndExtraKeysAreIgnored) {
    // "version" and "extra" are not fields of the record; the nested value shows that an unknown
    // key is skipped whatever its type.
    const auto s = save_from_json(R"({"money":250,"version":3,"lang":"rus","extra":{"a":[1,2]}})");
    ASSERT_TRUE(s);
    Save expected;
    expected.money = 250;
    expected.lang = "rus";
    EXPECT_EQ(*s, expected);
}

TEST(SaveFile, DamagedTextIsRefusedWithAReason) {
    struct Case {
        const char* text;
        const char* why;
    };
    // Cases run from text that does not parse, through valid JSON of the wrong shape, to wrong
    // types and range. 2147483648 is one past INT32_MAX; 18446744073709551615 is 2^64-1, which
    // would turn into an in-range -1 if narrowed to a signed 64-bit integer before the check.
    const Case cases[] = {
        {"", "not JSON"},
        {"{\"lang\":\"eng\"", "not JSON"},
        {"\x01\x02garbage", "not JSON"},
        {"[1,2,3]", "not a JSON object"},
        {"\"Save\"", "not a JSON object"},
        {"null", "not a JSON object"},
        {R"({"money":"100"})", "\"money\" is not an integer"},
        {R"({"money":1.5})", "\"money\" is not an integer"},
        {R"({"money":true})", "\"money\" is not an integer"},
        {R"({"money":null})", "\"money\" is not an integer"},
        {R"({"lang":7})", "\"lang\" is not a string"},
        {R"({"period":["past"]})", "\"period\" is not a string"},
        {R"({"money":2147483648})", "\"money\" is out of range"},
        {R"({"quest_velko":-2147483649})", "\"quest_velko\" is out of range"},
        {R"({"power_tamsa":18446744073709551615})", "\"power_tamsa\" is out of range"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a reason left by the previous one cannot match.
        std::string why;
        EXPECT_FALSE(save_from_json(c.text, &why)) << c.text;
        EXPECT_EQ(why, c.why) << c.text;
    }
    // The edges of the range are fine.
    const auto edges = save_from_json(R"({"money":-2147483648,"quest_velko":2147483647})");
    ASSERT_TRUE(edges);
    EXPECT_EQ(edges->money, INT32_MIN);
    EXPECT_EQ(edges->quest_velko, INT32_MAX);
}
