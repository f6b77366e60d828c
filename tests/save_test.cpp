// The saved record's file form: exact bytes, key order, and what damage looks like.
#include <gtest/gtest.h>

#include "frame/save.h"

TEST(SaveFile, DefaultRecordIsCompactInFieldOrder) {
    EXPECT_EQ(save_to_json(Save{}),
              R"({"lang":"none","player":"none","money":0,"vendra_brakko":0,"vendra_corran":0,"vendra_yandel":0,)"
              R"("vendra_marbo":0,"vendra_kobal":0,"quest_velko":0,"quest_drenn":0,"quest_tamsa":0,"quest_tarvok":0,)"
              R"("quest_trivex":0,"quest_belcor":0,"status_velko":"block","status_drenn":"block","status_tamsa":"block",)"
              R"("status_tarvok":"block","status_belcor":"open","suit_drenn":"none","power_velko":3,"power_drenn":3,)"
              R"("power_tamsa":3,"power_tarvok":3,"power_belcor":3,"faelin_dango":"none","tarvok_condition":"adult",)"
              R"("period":"present"})");
}
