/*
 * Runs UI graphics through whole frames of a headless world and checks the quads that reach the
 * device. A test builds images or texts under the fixture's canvas, changes their properties,
 * steps the world and reads back the recorded vertices, batches and textures. The recorder is
 * emptied when a frame begins, so a check sees the latest step alone, and a changed property shows
 * in the quads only after another step. Positions are pixels from the bottom left of a 400 x 300
 * screen, so a centred graphic lies around (200, 150).
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UITestSupport.h"

namespace engine {
namespace {

class UIDrawTest : public UITest {
 protected:
  UIDrawTest() {
    // The renderer takes ownership of the device, so the plain pointer has to be taken before the
    // move; it is good for as long as the renderer keeps this device.
    auto made = std::make_unique<RecordingDevice>();
    device = made.get();
    world.Service<Renderer>().SetDevice(std::move(made));
    canvas = MakeCanvas();
  }

  Text* MakeText(Vector2 size, std::string words, TextAnchor alignment = TextAnchor::UpperLeft) {
    // Both anchors sit at the parent's centre, so the size delta is the rectangle's own size:
    // {400, 100} covers x 0..400 and y 100..200.
    RectTransform* rect = MakeRect(canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    Text* text = rect->gameObject()->AddComponent<Text>();
    text->SetText(std::move(words));
    text->SetAlignment(alignment);
    text->SetFontSize(20);
    return text;
  }

  // Bounds (left, bottom, right, top) of the quads drawn in the last frame.
  Vector4 DrawnBounds() {
    // Starts inside out, so the first vertex replaces all four sides. With nothing drawn the box
    // comes back like this, its right less than its left, so tests for an empty frame look at the
    // vertex list instead.
    Vector4 b(1e9f, 1e9f, -1e9f, -1e9f);
    for (const QuadVertex& v : device->AllVertices()) {
      b = Vector4(std::min(b.x, v.x), std::min(b.y, v.y), std::max(b.z, v.x), std::max(b.w, v.y));
    }
    return b;
  }

  RecordingDevice* device = nullptr;
  Canvas* canvas = nullptr;
};

TEST_F(UIDrawTest, ImagesDrawTheirRectangleInTheirColourTimesGroupAlpha) {
  // 100 x 50 around (200, 150) gives x 150..250 and y 125..175. Vertex 0 of a quad is its
  // lower-left corner and vertex 2 its upper-right.
  Image* image = MakeImage(canvas, {0, 0}, {100, 50});
  image->SetColor(Color(1, 0, 0, 0.5f));
  // Anchors from 0 to 1 with a zero size delta stretch the rectangle over its whole parent.
  RectTransform* inner = MakeRect(canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, "Group");
  inner->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  RectTransform* deeper = MakeRect(inner, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, "Inner");
  deeper->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  MakeImage(deeper, {0, 0}, {10, 10}, "Faded");
  world.Step();
  const std::vector<QuadVertex> vertices = device->AllVertices();
  // Two images of four vertices each, in drawing order: the faded one starts at index 4.
  ASSERT_EQ(vertices.size(), 8u);
  EXPECT_EQ(vertices[0].x, 150);
  EXPECT_EQ(vertices[0].y, 125);
  EXPECT_EQ(vertices[2].x, 250);
  EXPECT_EQ(vertices[2].y, 175);
  EXPECT_EQ(vertices[0].rgba[0], 255);
  // Alpha is rounded to a byte: 0.5 x 255 = 127.5 becomes 128, and 0.25 x 255 = 63.75 becomes 64
  // below.
  EXPECT_EQ(vertices[0].rgba[3], 128);
  EXPECT_EQ(vertices[4].rgba[3], 64);     // nested groups multiply: 0.5 x 0.5
  EXPECT_EQ(device->batches.size(), 1u);  // plain images share one batch
}

// What cannot be seen sends nothing to the device: a clear colour or tint, a canvas group at
// alpha 0 or a canvas switched off above, a place wholly off the screen. A graphic partly on
// the screen is still drawn.
TEST_F(UIDrawTest, UnseenGraphicsSendNothing) {
  struct Case {
    const char* name;
    // Gets both the image and its full-canvas parent, so a case can hide the graphic itself or
    // something above it.
    std::function<void(GameObject* holder, Image* image)> place;
    size_t vertices;
  };
  const Case cases[] = {
      {"clear colour", [](GameObject*, Image* image) { image->SetColor(Color(1, 1, 1, 0)); }, 0},
      {"clear tint", [](GameObject*, Image* image) { image->SetTint(Color(1, 1, 1, 0)); }, 0},
      {"group at alpha 0",
       [](GameObject* holder, Image*) { holder->AddComponent<CanvasGroup>()->SetAlpha(0); }, 0},
      {"canvas switched off",
       [](GameObject* holder, Image*) { holder->AddComponent<Canvas>()->SetEnabled(false); }, 0},
      {"off the screen",
       [](GameObject*, Image* image) {
         image->rectTransform()->SetAnchoredPosition(Vector2(260, 0));  // x 410..510 of 400
       },
       0},
      {"partly on the screen",
       [](GameObject*, Image* image) {
         image->rectTransform()->SetAnchoredPosition(Vector2(220, 0));  // x 370..470
       },
       4},
  };
  for (const Case& c : cases) {
    // A fresh holder for each case, so a group or canvas added by one case does not reach the
    // next.
    RectTransform* holder = MakeRect(canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image* image = MakeImage(holder, {0, 0}, {100, 100});
    c.place(holder->gameObject(), image);
    world.Step();
    EXPECT_EQ(device->AllVertices().size(), c.vertices) << c.name;
    // The holder stays in the world, so it is switched off to keep its image out of the next
    // case's count.
    holder->gameObject()->SetActive(false);
  }
}

TEST_F(UIDrawTest, SpritesMapTheirPartOfTheTextureOntoTheImage) {
  auto sheet = std::make_shared<Texture2D>(64, 32);
  // The sprite takes x 32..48 of 64 and y 0..16 of 32, which gives u 0.5..0.75 and v 0..0.5.
  auto icon = std::make_shared<Sprite>(sheet, Rect(32, 0, 16, 16));
  Image* image = MakeImage(canvas, {0, 0}, {40, 40});
  image->SetSprite(icon);
  // An image with no sprite is drawn with a null texture, which is what splits the batch.
  MakeImage(canvas, {0, 0}, {10, 10}, "Plain");
  world.Step();
  ASSERT_EQ(device->batches.size(), 2u);  // a new texture starts a new batch
  EXPECT_EQ(device->batches[0].texture, sheet.get());
  EXPECT_EQ(device->batches[1].texture, nullptr);
  const QuadVertex* v = device->batches[0].vertices.data();
  EXPECT_FLOAT_EQ(v[0].u, 0.5f);
  EXPECT_FLOAT_EQ(v[0].v, 0.0f);
  EXPECT_FLOAT_EQ(v[2].u, 0.75f);
  EXPECT_FLOAT_EQ(v[2].v, 0.5f);
}

TEST_F(UIDrawTest, CanvasGroupAlphaIsHeldWithinZeroAndOne) {
  CanvasGroup* group = canvas->gameObject()->AddComponent<CanvasGroup>();
  group->SetAlpha(1.7f);
  EXPECT_EQ(group->alpha(), 1.0f);
  group->SetAlpha(-0.2f);
  EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(UIDrawTest, FilledImagesDrawOnlyTheirFillAmount) {
  // The whole bar covers x 100..300 and y 140..160. A quarter of its width is 50 pixels: x
  // 100..150 from the left, or 250..300 once origin 1 makes it fill from the right.
  Image* bar = MakeImage(canvas, {0, 0}, {200, 20});
  bar->SetType(ImageType::Filled);
  bar->SetFillAmount(0.25f);
  world.Step();
  // Near compares Vector3s, so the two sides under test are packed into x and y.
  EXPECT_TRUE(Near(Vector3(DrawnBounds().x, DrawnBounds().z, 0), Vector3(100, 150, 0)));
  bar->SetFillOrigin(1);
  world.Step();
  EXPECT_TRUE(Near(Vector3(DrawnBounds().x, DrawnBounds().z, 0), Vector3(250, 300, 0)));
  // For the vertical method origin 0 is the bottom: half of 20 pixels gives y 140..150.
  bar->SetFillMethod(FillMethod::Vertical);
  bar->SetFillOrigin(0);
  bar->SetFillAmount(0.5f);
  world.Step();
  EXPECT_TRUE(Near(Vector3(DrawnBounds().y, DrawnBounds().w, 0), Vector3(140, 150, 0)));
  bar->SetFillAmount(3);  // held within 0..1
  EXPECT_EQ(bar->fillAmount(), 1);
  // An amount of 0 leaves no quad at all, not one of zero width.
  bar->SetFillAmount(0);
  world.Step();
  EXPECT_TRUE(device->AllVertices().empty());
}

TEST_F(UIDrawTest, RadialFillSweepsFromTheBottom) {
  // The whole dial covers x 150..250 and y 100..200, so its lower-left quarter is x 150..200 and y
  // 100..150.
  Image* dial = MakeImage(canvas, {0, 0}, {100, 100});
  dial->SetType(ImageType::Filled);
  dial->SetFillMethod(FillMethod::Radial360);
  dial->SetFillAmount(0.25f);  // clockwise from the bottom: the lower-left quarter
  world.Step();
  const Vector4 b = DrawnBounds();
  EXPECT_TRUE(Near(Vector3(b.x, b.y, 0), Vector3(150, 100, 0), 1e-3f));
  EXPECT_TRUE(Near(Vector3(b.z, b.w, 0), Vector3(200, 150, 0), 1e-3f));
}

TEST_F(UIDrawTest, TextWrapsAtTheRectangleAndAlignsEachLine) {
  Text* text = MakeText({400, 100}, "ferry");
  world.Step();
  const Vector4 one = DrawnBounds();
  // The drawn width of one word is the unit for the steps below, so they need no exact glyph
  // widths.
  const float lineWidth = one.z - one.x;
  ASSERT_GT(lineWidth, 20);
  EXPECT_NEAR(one.x, 0, 3);         // upper left: starts at the rectangle's left
  EXPECT_LE(one.w, 200.0f + 0.5f);  // and hangs from its top (150 + 50)
  text->SetText("ferry ferry ferry");
  // One and a half widths hold one "ferry" but not two, so each word gets its own line.
  text->GetComponent<RectTransform>()->SetSizeDelta({lineWidth * 1.5f, 100});
  world.Step();
  const Vector4 three = DrawnBounds();
  EXPECT_LT(three.y, one.y - 40);  // two more lines below the first
  text->SetAlignment(TextAnchor::LowerRight);
  world.Step();
  // The narrowed rectangle is still centred on x 200, so its right edge lies half of 1.5 widths
  // away.
  const float right = 200 + lineWidth * 0.75f;
  EXPECT_NEAR(DrawnBounds().z, right, 3);
  // Overflow stops the wrapping: three words and two spaces on one line are wider than 2.5 words.
  text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  world.Step();
  EXPECT_GT(DrawnBounds().z - DrawnBounds().x, lineWidth * 2.5f);
}

TEST_F(UIDrawTest, MarkupColoursTheTaggedGlyphsOnly) {
  // Spaces draw no quad, inside the tag or outside it, so the counts are 2 orange and 7 + 4 + 4 =
  // 15 white.
  Text* text = MakeText({400, 100}, "Deliver <color=#FF7800> 17</color> More Cars");
  text->SetColor(Color::white());
  world.Step();
  int orange = 0, white = 0;
  const std::vector<QuadVertex> vertices = device->AllVertices();
  // Looks at the first vertex of each quad, which is one per glyph; #FF7800 is 255, 120, 0.
  for (size_t i = 0; i < vertices.size(); i += 4) {
    const QuadVertex& v = vertices[i];
    if (v.rgba[0] == 255 && v.rgba[1] == 120 && v.rgba[2] == 0) ++orange;
    if (v.rgba[0] == 255 && v.rgba[1] == 255 && v.rgba[2] == 255) ++white;
  }
  EXPECT_EQ(orange, 2);  // "17"
  EXPECT_EQ(white, static_cast<int>(std::string("DeliverMoreCars").size()));
  ASSERT_EQ(device->batches.size(), 1u);
  EXPECT_EQ(device->batches[0].texture, Font::Default().Atlas(FontStyle::Normal)->texture().get());
}

TEST_F(UIDrawTest, StylesAndSizesChangeTheLayout) {
  Text* text = MakeText({400, 100}, "Level 12");
  // Preferred sizes answer at once from the text and its style, so this test steps no frame.
  const float normal = text->preferredWidth();
  text->SetFontStyle(FontStyle::Bold);
  EXPECT_GT(text->preferredWidth(), normal);
  text->SetFontStyle(FontStyle::Normal);
  text->SetFontSize(40);
  EXPECT_NEAR(text->preferredWidth(), normal * 2, normal * 0.1f);
  // One line at size 20 is the unit: one line at 40 is twice as high, and two lines at 40 are four
  // times as high.
  const float lineAt20 = MakeText({1, 1}, "x")->preferredHeight();
  EXPECT_NEAR(text->preferredHeight(), 2 * lineAt20, 1.0f);
  EXPECT_EQ(MakeText({1, 1}, "")->preferredWidth(), 0);
  text->SetText("Level 12\nLevel 13");
  EXPECT_NEAR(text->preferredHeight(), 4 * lineAt20, 1.0f);
}

TEST_F(UIDrawTest, GlyphsAreBakedAtTheOnScreenPixelSize) {
  CanvasScaler* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  // Font size 20 times scale 2 is 40 pixels, the size looked up in the atlas below.
  scaler->scaleFactor = 2;
  MakeText({200, 50}, "sharp");
  world.Step();
  ASSERT_FALSE(device->batches.empty());
  FontAtlas* atlas = Font::Default().Atlas(FontStyle::Normal);
  EXPECT_EQ(device->batches[0].texture, atlas->texture().get());
  EXPECT_TRUE(atlas->Contains('h', 40));
}

// Every size of a face comes from the face's one atlas, so texts of several sizes share a
// batch.
TEST_F(UIDrawTest, TextsOfEverySizeShareTheirFacesAtlas) {
  MakeText({400, 100}, "ferry")->SetFontSize(20);
  MakeText({400, 100}, "port")->SetFontSize(47);
  world.Step();
  ASSERT_EQ(device->batches.size(), 1u);
  FontAtlas* atlas = Font::Default().Atlas(FontStyle::Normal);
  EXPECT_EQ(device->batches[0].texture, atlas->texture().get());
  EXPECT_TRUE(atlas->Contains('f', 20));
  EXPECT_TRUE(atlas->Contains('p', 47));
  EXPECT_FALSE(atlas->Contains('p', 20));  // only what is drawn is rasterised
}

// A full atlas first grows and then, at its largest, starts over; either way texts laid out
// before are laid out again and draw from their glyphs' new places.
TEST_F(UIDrawTest, FullAtlasGrowsThenStartsOverAndTextIsLaidOutAgain) {
  // A font of its own keeps the filling away from the default font's atlas, which other tests
  // read.
  Font font(FERRYPORT_FONT_FILE);
  Text* text = MakeText({400, 100}, "ab");
  text->SetFont(&font);
  world.Step();
  FontAtlas* atlas = font.Atlas(FontStyle::Normal);
  // The same texture object is watched throughout, so growth shows as a change of its height.
  Texture2D& texture = *atlas->texture();
  // Asks for capitals at falling sizes until the wanted state is reached. The sizes stay above 50,
  // so it never asks for 'a' at 20, whose absence marks the start-over. If the sizes run out
  // first, the assertion after the call fails.
  auto fill = [&](auto until) {
    for (int size = FontAtlas::kLargestSize; !until() && size > 50; --size) {
      for (char c = 'A'; c <= 'Z' && !until(); ++c)
        atlas->Find(static_cast<std::uint32_t>(c), size);
    }
  };
  struct Stage {
    const char* name;
    std::function<bool()> reached;
  };
  const Stage stages[] = {
      {"grown", [&] { return texture.height() > FontAtlas::kFirstHeight; }},
      {"started over", [&] { return !atlas->Contains('a', 20); }},
  };
  for (const Stage& stage : stages) {
    // Read before the filling, since growing and starting over must each change it.
    const std::uint64_t generation = font.generation();
    fill(stage.reached);
    ASSERT_TRUE(stage.reached()) << stage.name;
    EXPECT_NE(font.generation(), generation) << stage.name;
    world.Step();
    // Only laying the text out again can bring 'a' back after a start-over. The second stage also
    // needs it here, as its condition has to begin false.
    ASSERT_TRUE(atlas->Contains('a', 20)) << stage.name;
    const Glyph* a = atlas->Find('a', 20);
    const std::vector<QuadVertex> vertices = device->AllVertices();
    // "ab" makes two quads, and vertex 0 belongs to 'a', so its u and v must match the glyph's
    // present place.
    ASSERT_EQ(vertices.size(), 8u) << stage.name;
    EXPECT_FLOAT_EQ(vertices[0].u, a->u0) << stage.name;
    EXPECT_FLOAT_EQ(vertices[0].v, a->v0) << stage.name;
  }
}

// A face's file is read when a text first needs it: a font whose file is missing says so
// then, once.
TEST_F(UIDrawTest, FontFilesAreReadWhenFirstUsed) {
  Debug::SetStderr(false);
  LogCapture log;
  Font missing("/nonexistent/Ferry.ttf");
  EXPECT_TRUE(log.Lines().empty());
  Text* text = MakeText({400, 100}, "ferry");
  text->SetFont(&missing);
  // Two frames, so a message repeated on every frame would show as a second line.
  world.StepFrames(2);
  EXPECT_TRUE(device->AllVertices().empty());
  EXPECT_EQ(log.Lines(),
            std::vector<std::string>{"Font: cannot read font file '/nonexistent/Ferry.ttf'"});
}

TEST_F(UIDrawTest, DefaultTextAndToggleControls) {
  DefaultControls::Resources resources;
  GameObject* label = DefaultControls::CreateText(resources);
  Text* text = label->GetComponent<Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "New Text");
  EXPECT_EQ(label->GetComponent<RectTransform>()->sizeDelta(), Vector2(160, 30));

  GameObject* made = DefaultControls::CreateToggle(resources);
  made->transform()->SetParent(canvas->transform(), true);  // keeps its world placement
  // The corner checked at the end counts on this placement, which the kept world position would
  // not give.
  made->GetComponent<RectTransform>()->SetAnchoredPosition(Vector2::zero());
  Toggle* toggle = made->GetComponent<Toggle>();
  ASSERT_NE(toggle, nullptr);
  EXPECT_TRUE(toggle->isOn());
  Text* caption = made->GetComponentInChildren<Text>();
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), "Toggle");
  EXPECT_EQ(caption->gameObject()->name(), "Label");
  ASSERT_NE(toggle->graphic(), nullptr);
  EXPECT_EQ(toggle->graphic()->gameObject()->name(), "Checkmark");
  toggle->SetIsOn(false);
  // The toggle hides the mark through its tint, at once and without a step; a graphic with a clear
  // tint sends no quads.
  EXPECT_EQ(toggle->graphic()->tint().a, 0);  // the check mark hides while off
  // The box sits at the toggle's top-left corner.
  world.Step();
  Vector3 corners[4];
  made->transform()->Find("Background")->GetComponent<RectTransform>()->GetWorldCorners(corners);
  // Corner 1 is the top left: 80 pixels left of and 10 above the screen's centre (200, 150).
  EXPECT_TRUE(Near(corners[1], Vector3(120, 160, 0), 1e-3f));
}

}  // namespace
}  // namespace engine
