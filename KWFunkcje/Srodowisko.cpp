namespace kw {}
