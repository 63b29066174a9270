#pragma once

#include <boost/describe.hpp>

// A record is a plain struct that names its stored fields, in wire order, on its last line:
//
//   struct RewardItem {
//     QString Id;
//     int Amount = 0;
//     RECORD(RewardItem, Id, Amount)
//   };
//
// engine/json.h reads and writes it. Keys equal the field names, less one trailing underscore, so
// that a key may be a keyword or the name of a type. One list takes 52 fields; a longer record
// keeps its first fields in a base.
#define RECORD(Name, ...) BOOST_DESCRIBE_CLASS(Name, (), (__VA_ARGS__), (), ())
#define RECORD_WITH_BASE(Name, Base, ...) BOOST_DESCRIBE_CLASS(Name, (Base), (__VA_ARGS__), (), ())

// Enumerations travel as numbers. One that is listed with this macro, at namespace scope, is
// written by name and read from either.
#define NAMED_ENUM(Name, ...) BOOST_DESCRIBE_ENUM(Name, __VA_ARGS__)
