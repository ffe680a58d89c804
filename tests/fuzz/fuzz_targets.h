#pragma once
#include <cstddef>
#include <cstdint>

// The readers of text that comes from outside, each fed any bytes at all: they must answer with
// their error, never crash, hang or grow without bound. One function a reader, shared by the
// libFuzzer programs and the seeded mutation test.
namespace palvex::fuzz {

void ScenarioReader(const uint8_t* data, size_t size);
void FormulaParserAndEvaluator(const uint8_t* data, size_t size);
void NumberParsing(const uint8_t* data, size_t size);
void NcWordReader(const uint8_t* data, size_t size);

}  // namespace palvex::fuzz
