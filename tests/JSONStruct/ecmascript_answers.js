'use strict';
// What a real ECMAScript engine answers for the format rule's differential test.
//
// Reads lines of hex fields from the file given: a pattern, then the values to match it against
// (every byte one character). Writes one line per pattern to the second file: "R" when the engine
// refuses the pattern; "T" when it takes more than a second over it; otherwise "A", then "U"
// or "-" (whether the stricter unicode grammar takes it too), then two characters per value:
// whether the whole value matches, and whether it does once "\s" and "\S" are read as the ASCII
// blanks only. A value the engine fails on (it runs out of stack) answers "E".
//
// The engine has no bound of its own on backtracking, so the patterns run in a context that can be
// stopped: a batch at a time, and one at a time in a batch that ran too long.

const fs = require('fs');
const vm = require('vm');

const fromHex = (hex) => Buffer.from(hex, 'hex').toString('latin1');

// The pattern with "\s" and "\S" spelled out as the ASCII blanks and everything else.
function asciiBlanks(pattern) {
  let out = '';
  let inClass = false;
  for (let i = 0; i < pattern.length; ++i) {
    const c = pattern[i];
    if (c === '\\' && i + 1 < pattern.length) {
      const e = pattern[++i];
      if (e === 's') out += inClass ? '\\t\\n\\v\\f\\r ' : '[\\t\\n\\v\\f\\r ]';
      else if (e === 'S') out += inClass ? '\\0-\\x08\\x0e-\\x1f\\x21-\\uffff' : '[^\\t\\n\\v\\f\\r ]';
      else out += c + e;
      continue;
    }
    if (c === '[' && !inClass) inClass = true;
    else if (c === ']' && inClass) inClass = false;
    out += c;
  }
  return out;
}

function wholeMatcher(pattern) {
  try {
    return new RegExp('^(?:' + pattern + ')$');
  } catch (e) {
    return null;
  }
}

function answer(matcher, value) {
  if (matcher === null) return 'E';
  try {
    return matcher.test(value) ? '1' : '0';
  } catch (e) {
    return 'E';
  }
}

function answerLine(fields) {
  const pattern = fields[0];
  try {
    new RegExp(pattern);
  } catch (e) {
    return 'R';
  }
  let unicode = 'U';
  try {
    new RegExp(pattern, 'u');
  } catch (e) {
    unicode = '-';
  }
  const whole = wholeMatcher(pattern);
  const ascii = wholeMatcher(asciiBlanks(pattern));
  let line = 'A' + unicode;
  for (let i = 1; i < fields.length; ++i) {
    line += answer(whole, fields[i]) + answer(ascii, fields[i]);
  }
  return line;
}

const context = vm.createContext({});
vm.runInContext([asciiBlanks, wholeMatcher, answer, answerLine].map(String).join('\n'), context);
const runBatch = new vm.Script('BATCH.map(answerLine)');

function answersOf(batch, seconds) {
  context.BATCH = batch;
  return runBatch.runInContext(context, {timeout: seconds * 1000});
}

const cases = fs
  .readFileSync(process.argv[2], 'latin1')
  .split('\n')
  .filter((line) => line.length > 0)
  .map((line) => line.split(' ').map((f) => fromHex(f === '-' ? '' : f)));
const out = [];
const batchSize = 256;
for (let at = 0; at < cases.length; at += batchSize) {
  const batch = cases.slice(at, at + batchSize);
  try {
    out.push(...answersOf(batch, 3));
  } catch (e) {
    for (const one of batch) {
      try {
        out.push(...answersOf([one], 1));
      } catch (e) {
        out.push('T');
      }
    }
  }
}
fs.writeFileSync(process.argv[3], out.join('\n') + '\n');
