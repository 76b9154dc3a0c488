// Which functions of the browser build ASYNCIFY instruments: only those that can be on the
// stack while the program waits for the page (an EM_ASYNC_JS import), found in the linked
// program's own calls. Left to itself ASYNCIFY instruments every function that allocates or
// catches, two thirds of the program, which the browser then downloads and compiles.
//   node web/asyncify-only.mjs list PLAIN.wasm OUT.txt   the list, from a link without ASYNCIFY
//   node web/asyncify-only.mjs check BUILT.wasm OUT.wasm  fails unless the link with the list
//       instruments every function that can wait; then writes it to OUT without its names
// Both links keep their function names (--profiling-funcs); the .js beside each says which
// imports wait.
import { readFileSync, writeFileSync } from 'node:fs';

// LEB128 numbers, unsigned and signed, at `at` in `bytes`: the value and where it ends.
function unsignedAt(bytes, at) {
  let r = 0, shift = 0, x;
  do { x = bytes[at++]; r += (x & 0x7f) * 2 ** shift; shift += 7; } while (x & 0x80);
  return [r, at];
}
function signedAt(bytes, at) {
  let r = 0n, shift = 0n, x;
  do { x = bytes[at++]; r |= BigInt(x & 0x7f) << shift; shift += 7n; } while (x & 0x80);
  if (x & 0x40) r -= 1n << shift;
  return [Number(r), at];
}

// The parts of a module the call graph needs.
function readModule(bytes) {
  let at = 8;
  const u = () => { let v; [v, at] = unsignedAt(bytes, at); return v; };
  const s = () => { let v; [v, at] = signedAt(bytes, at); return v; };
  const text = () => { const n = u(); const t = Buffer.from(bytes.subarray(at, at + n)).toString(); at += n; return t; };
  const constExpr = () => {
    if (bytes[at++] !== 0x41) throw new Error('an offset that is not an i32.const');
    const v = s();
    if (bytes[at++] !== 0x0b) throw new Error('an offset that is not an i32.const');
    return v;
  };
  const m = { types: [], imports: [], funcTypes: [], table: new Map(), exports: new Map(), names: new Map(),
              data: [], bodies: [], bytes, withoutNames: [bytes.subarray(0, 8)] };
  while (at < bytes.length) {
    const start = at, id = bytes[at++], size = u(), end = at + size;
    let named = false;
    if (id === 1) {
      for (let n = u(); n > 0; n--) {
        if (bytes[at++] !== 0x60) throw new Error('a type that is not a function');
        const params = [...bytes.subarray(at, at + u())]; at += params.length;
        const results = [...bytes.subarray(at, at + u())]; at += results.length;
        m.types.push({ params, results });
      }
    } else if (id === 2) {
      for (let n = u(); n > 0; n--) {
        text(); const field = text(); const kind = bytes[at++];
        if (kind === 0) { m.funcTypes.push(u()); m.imports.push(field); }
        else if (kind === 1) { at++; const f = u(); u(); if (f & 1) u(); }
        else if (kind === 2) { const f = u(); u(); if (f & 1) u(); }
        else if (kind === 3) at += 2;
        else throw new Error(`an import of kind ${kind}`);
      }
    } else if (id === 3) {
      for (let n = u(); n > 0; n--) m.funcTypes.push(u());
    } else if (id === 7) {
      for (let n = u(); n > 0; n--) { const name = text(); const kind = bytes[at++]; const i = u(); if (kind === 0) m.exports.set(name, i); }
    } else if (id === 9) {
      for (let n = u(); n > 0; n--) {
        if (u() !== 0) throw new Error('an element segment of another kind');
        const offset = constExpr();
        for (let k = 0, c = u(); k < c; k++) m.table.set(offset + k, u());
      }
    } else if (id === 10) {
      for (let n = u(); n > 0; n--) { const size = u(); m.bodies.push([at, at + size]); at += size; }
    } else if (id === 11) {
      for (let n = u(); n > 0; n--) {
        const flags = u();
        if (flags === 2) u();
        if (flags !== 1) constExpr();
        const size = u(); m.data.push(bytes.subarray(at, at + size)); at += size;
      }
    } else if (id === 0 && text() === 'name') {
      named = true;
      while (at < end) {
        const sub = bytes[at++], subEnd = u() + at;
        if (sub === 1) for (let n = u(); n > 0; n--) { const i = u(); m.names.set(i, text()); }
        at = subEnd;
      }
    }
    if (!named) m.withoutNames.push(bytes.subarray(start, end));
    at = end;
  }
  return m;
}

// One function's calls, each with the i32.const that is its first argument (or null); the
// consts it uses as values (stored, passed, kept, returned: a table slot so used is a
// function whose address is taken) rather than in arithmetic or as an address; and the
// globals it reads or writes. Found by following the operand stack.
const unary = new Set([0x45, 0x50]), binary = new Set();
for (const [a, b] of [[0x67, 0x69], [0x79, 0x7b], [0x8b, 0x91], [0x99, 0x9f], [0xa7, 0xc4]]) for (let i = a; i <= b; i++) unary.add(i);
for (const [a, b] of [[0x46, 0x4f], [0x51, 0x66], [0x6a, 0x78], [0x7c, 0x8a], [0x92, 0x98], [0xa0, 0xa6]]) for (let i = a; i <= b; i++) binary.add(i);
function readBody(m, f, invokes) {
  const b = m.bytes;
  let [at, stop] = m.bodies[f - m.imports.length];
  const u = () => { let v; [v, at] = unsignedAt(b, at); return v; };
  const s = () => { let v; [v, at] = signedAt(b, at); return v; };
  for (let n = u(); n > 0; n--) { u(); at++; }
  const calls = [], used = [], globals = new Set(), globalsSet = new Set();
  const stack = [], frames = [{ height: 0, results: m.types[m.funcTypes[f]].results.length }];
  const base = () => frames[frames.length - 1].height;
  const pop = (n) => {
    const values = [];
    for (let i = 0; i < n; i++) values.unshift(stack.length > base() ? stack.pop() : null);
    return values;
  };
  const use = (values) => { for (const v of values) if (v !== null) used.push(v); };
  const push = (n, v = null) => { for (let i = 0; i < n; i++) stack.push(v); };
  // What a branch carries out of its block may become any value.
  const leave = () => { use(stack.splice(base())); };
  const blockType = () => {
    const t = b[at];
    if (t === 0x40) { at++; return [0, 0]; }
    if ([0x7f, 0x7e, 0x7d, 0x7c, 0x7b, 0x70, 0x6f].includes(t)) { at++; return [0, 1]; }
    const type = m.types[s()];
    return [type.params.length, type.results.length];
  };
  const enter = (params, results) => {
    const args = pop(params);
    use(args);
    frames.push({ height: stack.length, results });
    stack.push(...args);
  };
  while (at < stop) {
    const op = b[at++];
    if (op === 0x02 || op === 0x03) enter(...blockType());
    else if (op === 0x04) { const [p, r] = blockType(); pop(1); enter(p, r); }
    else if (op === 0x05) leave();
    else if (op === 0x0b) {
      const frame = frames.length > 1 ? frames.pop() : frames[0];
      use(stack.splice(frame.height));
      push(frame.results);
    } else if (op === 0x0c) { u(); leave(); }
    else if (op === 0x0d) { u(); pop(1); use(stack.slice(base())); }
    else if (op === 0x0e) { for (let n = u() + 1; n > 0; n--) u(); pop(1); leave(); }
    else if (op === 0x00 || op === 0x0f) leave();
    else if (op === 0x01) { /* nop */ }
    else if (op === 0x10) {
      const callee = u(), type = m.types[m.funcTypes[callee]];
      const args = pop(type.params.length);
      calls.push({ callee, first: args.length ? args[0] : null });
      use(invokes.has(callee) ? args.slice(1) : args);
      push(type.results.length);
    } else if (op === 0x11) {
      const typeIndex = u(); u();
      const type = m.types[typeIndex];
      use(pop(1));
      use(pop(type.params.length));
      calls.push({ type: typeIndex });
      push(type.results.length);
    } else if (op === 0x1a) pop(1);
    else if (op === 0x1b || op === 0x1c) { if (op === 0x1c) at += u(); pop(1); use(pop(2)); push(1); }
    else if (op === 0x20) { u(); push(1); }
    else if (op === 0x21) { u(); use(pop(1)); }
    else if (op === 0x22) { u(); use(pop(1)); push(1); }
    else if (op === 0x23) { globals.add(u()); push(1); }
    else if (op === 0x24) { const g = u(); globals.add(g); globalsSet.add(g); use(pop(1)); }
    else if (op === 0x25) { u(); pop(1); push(1); }
    else if (op === 0x26) { u(); use(pop(2)); }
    else if (op >= 0x28 && op <= 0x35) { u(); u(); pop(1); push(1); }
    else if (op >= 0x36 && op <= 0x3e) { u(); u(); use(pop(1)); pop(1); }
    else if (op === 0x3f) { at++; push(1); }
    else if (op === 0x40) { at++; pop(1); push(1); }
    else if (op === 0x41) push(1, s());
    else if (op === 0x42) { s(); push(1); }
    else if (op === 0x43) { at += 4; push(1); }
    else if (op === 0x44) { at += 8; push(1); }
    else if (unary.has(op)) { pop(1); push(1); }
    else if (binary.has(op)) { pop(2); push(1); }
    else if (op === 0xfc) {
      const sub = u();
      if (sub <= 7) { pop(1); push(1); }
      else if (sub === 8) { u(); at++; pop(3); }
      else if (sub === 9) u();
      else if (sub === 10) { at += 2; pop(3); }
      else if (sub === 11) { at++; pop(3); }
      else throw new Error(`instruction 0xfc ${sub} in function ${f}`);
    } else throw new Error(`instruction 0x${op.toString(16)} in function ${f}`);
  }
  return { calls, used, globals, globalsSet };
}

// The functions that can be on the stack when an import that waits is called.
function waiting(wasmPath) {
  const m = readModule(readFileSync(wasmPath));
  const glue = readFileSync(wasmPath.replace(/\.wasm$/, '.js'), 'utf8');
  const waits = new Set([...glue.matchAll(/"([\w$]+)":__asyncjs__\w+/g)].map((x) => x[1]));
  const name = (f) => m.names.get(f) ?? `function ${f}`;
  const imported = m.imports.length, count = m.funcTypes.length;
  const invokes = new Map();  // import: the signature of what it calls, as in invoke_vii
  // (invoke_j, which returns an i64, comes in legalised for JS.)
  m.imports.forEach((field, f) => { const n = /^(?:legalimport\$)?invoke_(\w+)$/.exec(name(f)); if (n) invokes.set(f, n[1]); });
  const letter = { 0x7f: 'i', 0x7e: 'j', 0x7d: 'f', 0x7c: 'd' };
  const signature = (t) => (t.results.length ? letter[t.results[0]] : 'v') + t.params.map((p) => letter[p]).join('');

  const bodies = [];
  for (let f = imported; f < count; f++) bodies[f] = readBody(m, f, invokes);
  // The functions whose address the program takes: what its function pointers, virtual
  // calls and std::functions can call. Every other slot is there for invoke_ alone.
  const slotsTaken = new Set();
  for (let f = imported; f < count; f++) for (const v of bodies[f].used) if (m.table.has(v)) slotsTaken.add(v);
  for (const segment of m.data) {
    const words = new DataView(segment.buffer, segment.byteOffset, segment.byteLength);
    for (let i = 0; i + 4 <= segment.length; i++) { const v = words.getUint32(i, true); if (m.table.has(v)) slotsTaken.add(v); }
  }
  const taken = new Set([...slotsTaken].map((slot) => m.table.get(slot)));
  const group = (functions, key) => {
    const by = new Map();
    for (const f of functions) { const k = key(m.types[m.funcTypes[f]], m.funcTypes[f]); if (!by.has(k)) by.set(k, new Set()); by.get(k).add(f); }
    return by;
  };
  const takenByType = group(taken, (t, i) => i), takenBySignature = group(taken, signature);
  const inTableByType = group(new Set(m.table.values()), (t, i) => i);
  // The program never sets a new or terminate handler, so the calls of the default ones
  // lead nowhere it could wait.
  const names = [...m.names.values()];
  const handlersSet = names.some((n) => /^std::(set_new_handler|set_terminate|set_unexpected)/.test(n));
  const callsHandler = (f) => !handlersSet && /^(operator new|std::terminate|std::__terminate)/.test(name(f));

  const callers = Array.from({ length: count }, () => new Set());
  const edge = (from, to) => callers[to].add(from);
  for (let f = imported; f < count; f++) {
    for (const call of bodies[f].calls) {
      if (call.callee !== undefined) {
        edge(f, call.callee);
        const invoked = invokes.get(call.callee);
        if (invoked === undefined) continue;
        if (call.first !== null && m.table.has(call.first)) edge(f, m.table.get(call.first));
        else if (!callsHandler(f)) for (const g of takenBySignature.get(invoked) ?? []) edge(f, g);
      } else if (callsHandler(f)) {
        // the handler's call
      } else {
        // What invoke_ calls back into reaches every slot of its type.
        const targets = name(f).startsWith('dynCall_') ? inTableByType : takenByType;
        for (const g of targets.get(call.type) ?? []) edge(f, g);
      }
    }
  }
  const reach = new Set(), todo = [];
  m.imports.forEach((field, f) => { if (waits.has(field)) { reach.add(f); todo.push(f); } });
  if (!reach.size) throw new Error(`${wasmPath}: no import that waits`);
  while (todo.length) for (const f of callers[todo.pop()]) if (!reach.has(f)) { reach.add(f); todo.push(f); }
  return { m, name, functions: [...reach].filter((f) => f >= imported) };
}

const [mode, wasmPath, outPath] = process.argv.slice(2);
if (mode === 'list' && outPath) {
  const { name, functions } = waiting(wasmPath);
  // emcc reads a '.' in a name as a space: such a name goes in as its start and a '*'.
  const list = new Set(functions.map((f) => { const n = name(f), dot = n.indexOf('.'); return dot < 0 ? n : `${n.slice(0, dot)}*`; }));
  // The glue's way back into the program from invoke_, which only the ASYNCIFY link has.
  list.add('dynCall_*');
  writeFileSync(outPath, [...list].sort().join('\n') + '\n');
} else if (mode === 'check' && outPath) {
  const { m, name, functions } = waiting(wasmPath);
  // An instrumented function reads ASYNCIFY's state, the global its stop_unwind sets.
  const stopUnwind = [...m.names].find(([, n]) => n === 'asyncify_stop_unwind');
  if (!stopUnwind) throw new Error(`${wasmPath}: not linked with ASYNCIFY`);
  const invokes = new Set();
  const [state, ...others] = readBody(m, stopUnwind[0], invokes).globalsSet;
  if (state === undefined || others.length) throw new Error(`${wasmPath}: no one state global in asyncify_stop_unwind`);
  const missing = functions.filter((f) => !readBody(m, f, invokes).globals.has(state));
  if (missing.length) {
    console.error(`asyncify-only: ${missing.length} function(s) can wait but are not instrumented:`);
    for (const f of missing) console.error(`  ${name(f)}`);
    process.exit(1);
  }
  writeFileSync(outPath, Buffer.concat(m.withoutNames));
} else {
  console.error('usage: node web/asyncify-only.mjs list PLAIN.wasm OUT.txt | check BUILT.wasm OUT.wasm');
  process.exit(2);
}
