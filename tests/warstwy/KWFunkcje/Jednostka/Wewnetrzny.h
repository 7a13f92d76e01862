// Internal to Jednostka: used only inside it.
#pragma once
