/*
 * Holds the table of fuzz targets, each a function that drives input through one decoder and a
 * function that builds well-formed seeds for it. feed sets up a headless host and an app, then
 * runs the chosen target under a guard that collects faults. The targets therefore rely on a
 * current app, host and stage and cannot run outside feed. Those that produce something visible
 * pass it to play, so that faults which only appear in drawing or stepping are reached too.
 */
#include "fuzz/targets/Targets.h"

#include <cstdlib>
#include <filesystem>

#include "engine/FZObj.h"
#include "engine/display/MovieClip.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "mdata/SecurePackage.h"
#include "mdata/SwapSocket.h"
#include "mdata/Wire.h"
#include "modules/fight/model/MsgGameData.h"
#include "modules/fight/model/StepAssembly.h"
#include "res/container/BaseFileInfoVO.h"
#include "res/container/ConverByteArrayToFileContent.h"
#include "runtime/art/ArtClip.h"
#include "runtime/art/ArtFile.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/codec/Amf3.h"
#include "runtime/codec/Compression.h"
#include "runtime/core/App.h"
#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/io/File.h"
#include "runtime/text/TextBox.h"
#include "shell/version/VersionFile.h"
#include "support/ResourceFiles.h"
#include "support/Tables.h"
#include "ui/custom/BaseWin.h"
#include "ui/mhelper/DisplayUIHelper.h"
#include "ui/mhelper/ModuleDataFileVO.h"

namespace kesra::fuzz {
namespace {

namespace files = test::files;

std::string textOf(rt::ByteView bytes) { return {bytes.begin(), bytes.end()}; }

/// Puts the node on the stage and draws a few frames of it.
void play(const rt::Ref<rt::Node>& node) {
  // The cast throws if the host is of another kind; feed always provides a headless one.
  auto& host = dynamic_cast<rt::HeadlessHost&>(rt::host());
  rt::stage()->addChild(node);
  FZObj::getInstance()->initAnimationHandler(node);
  for (int frame = 0; frame < 3; ++frame) {
    // The clock jumps straight to the time when the next frame is due, so no real time is spent
    // waiting.
    host.nowMs = rt::App::current().nextDueMs();
    rt::App::current().turn();
    rt::stage()->render();
  }
  // Moving the pointer makes the stage deal with the node under input as well as in drawing.
  rt::stage()->pointerMove({20, 10});
}

// Frames

void takeFrames(rt::ByteView input) {
  rt::Object owner;
  SecurePackage codec;
  SwapSocket socket;
  codec.onConverted = [](ManageDataEvent& event) { wire::read<MessageHead>(event.bytes); };
  socket.receiverNetData({&owner, [&](DataStream& frame) { codec.unPack(frame); }});
  // The input arrives in two halves, so a frame can be cut at any byte and the socket has to join
  // it: 5 bytes come as 2 and 3.
  socket.receive(input.first(input.size() / 2));
  socket.receive(input.subspan(input.size() / 2));
}

// The first seed is the same frame twice, so the cut in takeFrames falls exactly between the two.
// The second is a single frame and is cut in its middle. Its leading 24 is its whole length: 4 + 1
// + 1 + 2 bytes and four ints of 4.
Seeds frameSeeds() {
  DataStream plain;
  SecurePackage::Pack(plain, DataStream(wire::bytes(wire::u16(30001), wire::u16(0), 4, 7)));
  const rt::Bytes scrambled =
      wire::bytes(24, wire::u8(SecurePackage::kScrambled), wire::u8(3), wire::u16(1), 30001, 4, 7, 0);
  return {textOf(plain.bytes()) + textOf(plain.bytes()), textOf(scrambled)};
}

// AMF3

void takeAmf3(rt::ByteView input) { rt::amf3::encode(rt::amf3::decode(input)); }

// The row sits both in the map and in the list, and together they hold a whole number, a real, a
// text, a date, a truth value, an empty value and bytes.
Seeds amf3Seeds() {
  const rt::Value row = rt::ValueMap{{"ID", 1}, {"Name", "弯刀"}, {"Rate", 0.5}, {"Since", rt::Date{1e12}}};
  return {textOf(rt::amf3::encode(rt::ValueMap{{"1", row}, {"index", rt::ValueList{row, true, {}, rt::Bytes{1, 2}}}}))};
}

// Containers

void takeContainer(rt::ByteView input) {
  // A header that cannot be parsed gives no record, and the throw reports it as a refusal.
  const auto decoder = rt::make<ConverByteArrayToFileContent>();
  const auto record = BaseFileInfoVO::parse({input.begin(), input.end()});
  if (!record) throw rt::Error("a damaged container");
  decoder->setFileHeadInfo(record);
  // Loading may go on in later turns, so the app is turned until it has nothing left to do, while
  // the decoder is still held.
  decoder->load();
  while (rt::App::current().isBusy()) rt::App::current().turn();
}

Seeds containerSeeds() {
  const std::string packed = textOf(rt::lzma::compress(rt::toBytes(files::rawPixels(2, 2))));
  return {files::xml("<a b='1'/>"), files::image(3, 2), files::encodedImage(3, 2),
          files::single(ContentType::kImage, packed, {1, 2, 2}),
          files::group(22, {files::bundle(2), files::image(1, 1)})};
}

// Art libraries: the file, or (when the input begins like XML) the description inside a sound file.

constexpr char kArtSymbols[] = R"(<library><clip name="all" frames="3">
  <picture image="dot" w="9" h="9"><key frame="1" scaleX="0"/><key frame="3" scaleX="2" rotation="30" alpha="0.5"/></picture>
  <text name="t" w="40" h="20" size="14" value="海" outline="0" html="1"/><instance name="b" symbol="ok" x="4" from="2"/></clip>
  <button name="ok"><box w="5" h="5" color="0xFF0000" opacity="0.5" to="1"/></button></library>)";

// The one picture is named "dot", as in kArtSymbols, so a description that names another finds no
// pixels for it.
rt::ArtFile artFile(rt::ByteView symbols) {
  return {rt::Xml::parse(symbols), {{"dot", rt::toBytes(files::png(2, 2))}}};
}

void takeArtLibrary(rt::ByteView input) {
  // A description is parsed directly and gets a sound picture, so changes to the XML need not
  // survive the file's own encoding. Empty input goes to the file loader. Either way the library
  // must define the symbol "all".
  const bool described = !input.empty() && input.front() == '<';
  play((described ? rt::make<rt::ArtLibrary>(artFile(input)) : rt::ArtLibrary::load(input))->instantiate("all"));
}

// Both seeds hold the same library, once for each road through takeArtLibrary.
Seeds artLibrarySeeds() { return {kArtSymbols, textOf(artFile(rt::toBytes(kArtSymbols)).encode())}; }

// Atlas and layout XML

rt::Ref<rt::Bitmap> sheet() { return rt::make<rt::Bitmap>(32, 32, true, 0xC0804020); }

void takeAtlas(rt::ByteView input) {
  const auto atlas = TextureAtlas::fromFile(Texture::fromBitmapData(sheet()), rt::Xml::parse(input));
  // The seeds cover both cases: a bare atlas plays all its textures, while one with nodes plays
  // the range named "wait".
  const auto clip = atlas->nodes() ? atlas->getMCByNodeName("wait") : atlas->mc();
  // Asks for the pixels of every texture, also of those that the clip does not show.
  for (const auto& texture : atlas->getTextures()) texture->bitmapData();
  FZObj::getInstance()->mJuggler->add(clip);
  clip->play();
  play(clip);
}

Seeds atlasSeeds() {
  const std::string atlas = R"(<TextureAtlas offsetX="-4" offsetY="2" fv="0xFFFF00,1,4,4,2,1">
    <SubTexture name="a0" x="0" y="0" width="8" height="8" frameX="-1" frameY="-1" frameWidth="10" frameHeight="10"/>
    <SubTexture name="a1" x="8" y="0" width="8" height="8"/></TextureAtlas>)";
  return {atlas, "<root>" + atlas + R"(<nodes><node key="wait" from="1" to="2" blood="2"/></nodes></root>)"};
}

void takeLayout(rt::ByteView input) {
  const auto window = rt::make<BaseWin>();
  const auto layout = rt::make<ModuleDataFileVO>();
  // init works on these fields, so they are set first. The atlas it leaves behind is then passed
  // on before the components are built.
  layout->moduleXML = rt::Xml::parse(input);
  layout->moduleData = sheet();
  layout->baseContainer = window;
  layout->init(Platform::kAndroid);
  layout->pTextureAtlas = layout->mTextureAtlas;
  window->dic = DisplayUIHelper(Platform::kAndroid).initComponent(layout);
  play(window);
  // Taking the window down is tried on the same input as building it.
  window->dispose();
}

Seeds layoutSeeds() {
  return {R"(<element module="m"><TextureAtlas><SubTexture name="a_l" x="0" y="0" width="8" height="8"/>
    <SubTexture name="a_m" x="8" y="0" width="8" height="8"/><SubTexture name="a_r" x="16" y="0" width="8" height="8"/></TextureAtlas>
    <rec x="1" y="2"><i t="rec" key="r" x="0,9" y="0,9" vb="0,1"><i t="fill" key="f" n="a_l" w="20" h="9"/></i>
    <i t="btn" key="b" n="a" statelist="0,1,2" text="好" fs="12" gblur="1" gblurvalue="0,1,2,2,9,1"/><i t="tbtn" key="c" n="a"/>
    <i t="si" key="s" n="a"/><i t="text" key="t" v="海" w="40" h="20" m="1" leading="2" align="c" tc="0xFF" mode="i"/>
    <i t="blank" key="k" w="5" h="5" fillcolor="1" fillalpha="1"/><i t="pgb" key="p" n="a" pw="30" ph="8" startx="1"/>
    <i t="sor" key="n" n="a_m" sx="2" sy="2" sw="4" sh="4" w="30" h="30"/><i t="x" sor="1" key="o" n="a_m" sx="2" sy="2" sw="4" sh="4" w="30" h="30"/>
    </rec></element>)"};
}

// Text markup

void takeMarkup(rt::ByteView input) {
  const auto box = rt::make<rt::TextBox>();
  box->setMultiline(true);
  box->setWordWrap(true);
  box->setHtmlText(textOf(input));
  // The box reads back the markup it wrote itself, which tests its writer along with its parser.
  box->setHtmlText(box->htmlText());
  // The middle character is asked for; in an empty box that is index 0, where there is no
  // character.
  box->getCharBoundaries(box->length() / 2);
  box->setScrollV(box->maxScrollV());
  play(box);
}

// The markup is untidy: the span is never closed, one closing br has no opening, the color has
// only four digits, and there are spaces around an equals sign.
Seeds markupSeeds() {
  return {
      "<p align='center'><font color = '#ff00' size=\"14\" face='x'>帆船 &lt;&#x6E2F;&amp;</font><br></br>"
      "<a href='event:7'><u><b>link</b></u></a></br><span class='c'><i>😀</p>"};
}

// Patch archives

void takePatch(rt::ByteView input) {
  // No path may lead out of the storage folder: "a/../b" ends as /storage/b and passes, while
  // "../x" ends as /x. This aborts and does not throw, since feed would take a throw for an
  // ordinary refusal and the fuzzer would go on.
  for (const version::EFile& file : version::VersionFile::decode(input).files) {
    const std::filesystem::path place = (std::filesystem::path("/storage") / file.path).lexically_normal();
    if (!place.string().starts_with("/storage/")) std::abort();
  }
}

Seeds patchSeeds() {
  // The text begins with a zero byte, so its length has to be given. The two bytes say 12, the
  // length of "assets/a.xml".
  const std::string record = std::string("\0\x0C", 2) + "assets/a.xml" + files::u32(1) + files::u32(0) + "<a/>";
  const std::string whole = "VALTEKPAK" + files::u32(record.size() + 4) + record;
  // Two archives stand end to end, so that decoding must go on after the first.
  return {whole + whole};
}

// Fight records, as far as their steps

constexpr int kPlainSkill = 1002, kSpecialSkill = 2001;

void takeFightRecord(rt::ByteView input) {
  // The steps look up skills in these tables, so they are filled before the record is read. The
  // buff table stays empty.
  test::putGrid("MonsterSystem_MonsterSkillTemp",
                {"Skill_ID", "Skill_Type", "Skill_Plate", "SpecialEffect_Target", "Effect_Type", "Shake_Effect"},
                {{kPlainSkill, 0, "", "struck", 0, 0}, {kSpecialSkill, 1, "band,face", "slash", 1, 1}});
  test::putSheet("MonsterSystem_BuffEffectTemp", {}, {});
  DataStream body(input);
  const fight::MsgGameData record(body);
  fight::fightSteps(record);
  fight::endingSteps(record);
}

/// Two rounds from the sandbox's builder: an attack and its counter, a heal, a guard, and area damage that wins.
Seeds fightRecordSeeds() { return {textOf(rt::readFile(KESRA_FIGHT_SEED))}; }

// The names are those that KESRA_FUZZ_TARGET chooses from; a new target is found once it has a
// line here.
constexpr Target kTargets[] = {
    {"frames", takeFrames, frameSeeds},
    {"amf3", takeAmf3, amf3Seeds},
    {"container", takeContainer, containerSeeds},
    {"art-library", takeArtLibrary, artLibrarySeeds},
    {"atlas", takeAtlas, atlasSeeds},
    {"layout", takeLayout, layoutSeeds},
    {"markup", takeMarkup, markupSeeds},
    {"patch", takePatch, patchSeeds},
    {"fight-record", takeFightRecord, fightRecordSeeds},
};

}  // namespace

// The table is static, so the span and references into it stay valid for the whole run.
std::span<const Target> targets() { return kTargets; }

std::vector<rt::Fault> feed(const Target& target, rt::ByteView input) {
  // The host is declared first because the app uses it and must be destroyed before it. Nothing
  // here names the app again, but the targets reach it through rt::App::current().
  rt::HeadlessHost host({.screen = {96, 64}});
  const rt::App app(host);
  rt::guarded(target.name, [&] { target.take(input); });
  return rt::takeFaults();
}

}  // namespace kesra::fuzz
