// Binary operators, parentheses, percent and equals as the operation stack knows them.
#pragma once

#include <cstdint>

// The high byte is the precedence level, the low byte tells the operators of a level apart.
enum OperatorCode : std::uint16_t {
  OpEquals = 0x0000,
  OpPercent = 0x0001,
  OpOpenParen = 0x0101,
  OpCloseParen = 0x0102,
  OpAdd = 0x0201,
  OpSubtract = 0x0202,
  OpOr = 0x0203,
  OpNor = 0x0204,
  OpXor = 0x0205,
  OpMultiply = 0x0301,
  OpDivide = 0x0302,
  OpAnd = 0x0303,
  OpNand = 0x0304,
  OpPower = 0x0401,
  OpRoot = 0x0402,
  OpModulo = 0x0403,
};

constexpr unsigned OperatorPrecedence(std::uint16_t code) { return code >> 8; }

static_assert(OperatorPrecedence(OpEquals) == OperatorPrecedence(OpPercent));
static_assert(OperatorPrecedence(OpOpenParen) < OperatorPrecedence(OpAdd));
static_assert(OperatorPrecedence(OpAdd) < OperatorPrecedence(OpMultiply));
static_assert(OperatorPrecedence(OpMultiply) < OperatorPrecedence(OpPower));
