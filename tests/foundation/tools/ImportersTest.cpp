/*
 * Checks two importers: one fetches a sheet over HTTP, the other turns particle JSON into engine
 * values. For the sheet, a local server runs on its own thread and a setting points the reader at
 * it, while the test thread steps the engine until the callback answers. The emitter test works on
 * text alone and needs no stepping.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "engine/core/Settings.h"
#include "foundation/tools/ParticleJson.h"
#include "foundation/tools/SheetReader.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using namespace NQExtension;

class Importers : public EngineTest {
protected:
    // The outer optional says whether the callback has run, the inner one whether it brought a
    // sheet, so a failed read ends the loop too.
    std::optional<SheetData> Read(std::string_view sheetName) {
        std::optional<std::optional<SheetData>> answer;
        SheetReader::ReadFromSheet("top&secret", "id/1", sheetName,
                                   {this, [&](const auto& sheet) { answer.emplace(sheet); }});
        while (!answer) Step();  // The request's own time-out ends this.
        return *answer;
    }
};

TEST_F(Importers, ReadASheetWithoutLoggingTheKey) {
    httplib::Server server;
    server.Get("/v4/id/1/values/My prices", [](const httplib::Request& request, httplib::Response& response) {
        if (request.get_param_value("key") != "top&secret") return;
        response.body = R"({"range": "A1:C3", "values": [["lone"], [" gem ", " 5 "], ["gem", "6", " 7"]]})";
    });
    const std::string base = fmt::format("http://127.0.0.1:{}/v4/", server.bind_to_any_port("127.0.0.1"));
    std::thread serving([&] { server.listen_after_bind(); });
    Settings::Set("sheetsAddress", base);
    const std::optional<SheetData> sheet = Read("My prices"), missing = Read("Other");
    server.stop();
    serving.join();

    ASSERT_TRUE(sheet);
    EXPECT_FALSE(missing);
    // Two rows are headed gem: the 5 can come from the first alone, the 6 and 7 from the last,
    // with the blanks trimmed.
    EXPECT_EQ(sheet->GetValue("gem") + sheet->GetValue("lone"), "5");
    EXPECT_THAT(sheet->GetValues("gem"), testing::ElementsAre("6", "7"));
    EXPECT_EQ(SheetReader::GetLink("a&b", "c/d", "é ?"), base + "c%2Fd/values/%C3%A9%20%3F?key=a%26b");
    EXPECT_TRUE(WasLogged("<color=#FFEB04>[Sheet value] gem: 6</color>"));
    // Escaping alters just the `&` of the key, so this finds the key in raw or escaped form.
    EXPECT_FALSE(WasLogged("secret"));
}

TEST_F(Importers, TranslateAnEmitter) {
    const ParticleJson emitter = FromJsonText<ParticleGroupData>(R"({"Particles": [{
        "EmissionDirection": "Enum.Side.Top", "Shape": "Enum.Shape.Disc", "FlipbookLayout": "Enum.Layout.Grid4x4",
        "Size": [{"time": 1, "value": 1}, {"time": 0, "value": 0}, {"time": 0.5, "value": 4}],
        "Color": [{"time": 0, "color": [255, 51, 0]}]}]})")
                                     ->Particles.at(0);
    EXPECT_EQ(emitter.GetRotation(), Vec3(-90, 0, 0));
    EXPECT_EQ(emitter.GetSize({1, 2, 3}), Vec3(1, 3, 2));
    EXPECT_EQ(emitter.GetShape(), ParticleShape::Circle);
    EXPECT_EQ(emitter.GetFlipBookSize(), Int2(4, 4));

    // The keys come unsorted. In time order their values are 0, 4 and 1, so the largest is 4, and
    // 0.75 lies halfway from 4 to 1, at 2.5.
    const ValueCurve curve = ParticleExtension::BuildCurve(emitter.Size);
    EXPECT_EQ(curve.multiplier, 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 2.5f);
    EXPECT_EQ(ParticleExtension::BuildGradient(emitter.Color, {}).Evaluate(1).HexRgba(), "FF3300FF");
}

}  // namespace
