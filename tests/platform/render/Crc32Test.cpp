/*
 * Pins Crc32 to known values, both at compile time and at run time, and checks that animator
 * parameter hashes and shader property ids are built on the same function.
 */
#include "platform/render/Crc32.h"

#include "platform/render/Animator.h"
#include "platform/render/Shader.h"

#include <gtest/gtest.h>

namespace rr::platform {
namespace {

// The build fails here if Crc32 stops being constexpr or its result changes.
static_assert(Crc32("123456789") == 0xCBF43926u, "usable at compile time");

// The hashes the game's animator parameters are authored with.
TEST(Crc32Test, MatchesKnownValues) {
    struct Case {
        const char* text;
        std::uint32_t crc;
    };
    const Case cases[] = {
        {"", 0u},
        {"123456789", 0xCBF43926u},
        {"a", 0xE8B7BE43u},
        {"OnCollisionEnter", 1514430047u},
        {"OnCollisionStay", 161259540u},
        {"OnCollisionExit", 3281823622u},
        {"OnTriggerEnter", 1167711205u},
        {"OnTriggerStay", 245003463u},
        {"OnTriggerExit", 3298456405u},
        {"Jump", 125937960u},
        {"Attack", 1080829965u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Crc32(c.text), c.crc) << c.text;
        EXPECT_EQ(Animator::StringToHash(c.text), c.crc) << c.text;
    }
}

TEST(Crc32Test, HashesBytesNotCharacters) {
    // Bytes above 0x7F must not be sign-extended.
    EXPECT_EQ(Crc32("\xFF"), 0xFF000000u);
    // Ids are signed, so the unsigned checksum is cast to the same 32 bits before comparing.
    EXPECT_EQ(Shader::PropertyToID("_MainTex"), static_cast<std::int32_t>(Crc32("_MainTex")));
}

} // namespace
} // namespace rr::platform
