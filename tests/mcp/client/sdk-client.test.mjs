// Drives the real executable in "--mcp" mode with the official MCP TypeScript
// SDK, as an AI client application would: initialise, list, call every tool
// and get both prompts, in English and in Arabic. The writer service is a
// stub on 127.0.0.1; the program's home is a temporary folder.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { Client } from '@modelcontextprotocol/sdk/client/index.js';
import { StdioClientTransport } from '@modelcontextprotocol/sdk/client/stdio.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const executable = process.env.ZV_EXECUTABLE;
const fixtures = path.join(here, '..', 'fixtures');

// The writer service: a streamed prompt for goals about jazz, a server error otherwise.
const writerRequests = [];
const writer = http.createServer((request, response) => {
  let body = '';
  request.on('data', (chunk) => (body += chunk));
  request.on('end', () => {
    const json = JSON.parse(body || '{}');
    writerRequests.push({ url: request.url, body: json });
    if (request.url === '/api/prompts/write' && /jazz/.test(json.words ?? '')) {
      response.writeHead(200, { 'Content-Type': 'text/event-stream' });
      response.write('data: {"t":"### Prompt\\nA smoky jazz club poster, art deco lettering"}\n\n');
      response.end('data: {"t":"\\n~~~ Tuned for Midjourney"}\n\ndata: {"done":true}\n\n');
    } else {
      response.writeHead(500, { 'Content-Type': 'application/json' });
      response.end('{"error":"down"}');
    }
  });
});

let home;
let client;
let stderr = '';

async function textOf(name, args = {}) {
  const result = await client.callTool({ name, arguments: args });
  assert.equal(result.isError, false);
  assert.equal(result.content.length, 1);
  assert.equal(result.content[0].type, 'text');
  return result.content[0].text;
}

async function promptText(name, args = {}) {
  const result = await client.getPrompt({ name, arguments: args });
  assert.equal(result.description, 'Zorvane AI Prompts takes the lead');
  assert.equal(result.messages.length, 1);
  assert.equal(result.messages[0].role, 'user');
  return result.messages[0].content.text;
}

const arabicLetters = /[\u0600-\u06FF]/;
const latinDigits = /[0-9]/;

before(async () => {
  assert.ok(executable, 'ZV_EXECUTABLE names the program');
  await new Promise((resolve) => writer.listen(0, '127.0.0.1', resolve));
  home = fs.mkdtempSync(path.join(os.tmpdir(), 'zv-mcp-sdk-'));
  const settings = path.join(home, '.config', 'Zorvane Prompts');
  fs.mkdirSync(settings, { recursive: true });
  fs.writeFileSync(path.join(settings, 'defaults.ini'),
    `[General]\nzorvaneWebsite="http://127.0.0.1:${writer.address().port}"\n`);

  // No DISPLAY, no QT_QPA_PLATFORM: the server must come up without a screen.
  const transport = new StdioClientTransport({
    command: executable,
    args: ['--mcp'],
    env: {
      PATH: process.env.PATH,
      HOME: home,
      XDG_CONFIG_HOME: path.join(home, '.config'),
      XDG_DATA_HOME: path.join(home, '.local', 'share'),
      XDG_STATE_HOME: path.join(home, '.local', 'state'),
      XDG_CACHE_HOME: path.join(home, '.cache'),
      ZV_RESOURCES: fixtures,
    },
    stderr: 'pipe',
  });
  transport.stderr?.on('data', (chunk) => (stderr += chunk));
  client = new Client({ name: 'zorvane-sdk-test', version: '1.0.0' });
  await client.connect(transport);
});

after(async () => {
  await client?.close();
  writer.close();
  if (home) fs.rmSync(home, { recursive: true, force: true });
});

describe('initialisation', () => {
  test('names the server, its capabilities and its instructions', async () => {
    assert.deepEqual(client.getServerVersion(),
      { name: 'zorvane-prompts', title: 'Zorvane AI Prompts', version: '1.7' });
    const capabilities = client.getServerCapabilities();
    assert.deepEqual(capabilities.tools, {});
    assert.deepEqual(capabilities.prompts, {});
    assert.match(client.getInstructions(), /^Zorvane AI Prompts writes strong, structured prompts in English and Arabic\./);
    await client.ping();
  });

  test('lists the six tools and the two prompts', async () => {
    const { tools } = await client.listTools();
    assert.deepEqual(tools.map((t) => t.name),
      ['ask_questions', 'write_prompt', 'check_prompt', 'find_templates', 'trends', 'take_over_chat']);
    const write = tools[1].inputSchema;
    assert.deepEqual(write.required, ['goal']);
    assert.equal(write.properties.kind.enum.at(-1), 'general');
    assert.equal(write.properties.target.enum[0], 'any');
    assert.deepEqual(write.properties.language.enum, ['en', 'ar']);
    const { prompts } = await client.listPrompts();
    assert.deepEqual(prompts.map((p) => p.name), ['zorvane', 'zorvane-check']);
    assert.equal(prompts[1].arguments[0].required, true);
  });
});

describe('tools in English', () => {
  test('ask_questions names the kind and asks with ready answers', async () => {
    const lines = (await textOf('ask_questions', { goal: 'write a short story about a lighthouse keeper' })).split('\n');
    assert.match(lines[0], /^Kind: .+ \(writing\)\. Ask only what this chat hasn't already answered:$/);
    assert.ok(lines.length >= 2);
    for (const line of lines.slice(1)) assert.match(line, /^- \[[a-z]+\] .+\? .+ \/ .+/);
  });

  test('write_prompt brings the writer service\'s prompt with its note', async () => {
    const text = await textOf('write_prompt', {
      goal: 'a poster for a jazz night', target: 'midjourney', answers: { tone: 'dark', size: 3, mood: 'cool' },
    });
    assert.equal(text, 'A smoky jazz club poster, art deco lettering\n\n(Zorvane: Tuned for Midjourney)');
    const sent = writerRequests.at(-1).body;
    assert.equal(sent.mode, 'prompt');
    assert.equal(sent.words, 'a poster for a jazz night\nmood: cool\ntone: dark');
    assert.equal(sent.tool, 'Midjourney');
    assert.equal(sent.lang, 'en');
  });

  test('write_prompt falls back to the local composer without a word of the failure', async () => {
    const count = writerRequests.length;
    const text = await textOf('write_prompt', { goal: 'an email to my landlord about a broken heater', kind: 'email' });
    assert.equal(writerRequests.length, count + 1);
    assert.ok(text.length > 80);
    assert.match(text, /heater/);
    assert.doesNotMatch(text, /down|unavailable|error/i);
    assert.equal(await textOf('write_prompt', {}), 'Give a goal: what the person wants.');
  });

  test('check_prompt scores, lists what is missing and offers a better version', async () => {
    const text = await textOf('check_prompt', { prompt: 'make a logo' });
    const lines = text.split('\n');
    assert.match(lines[0], /^Score: \d+\/100 \((Weak|Okay)\)$/);
    assert.match(lines[1], /redo/);
    assert.equal(lines[2], "What's missing:");
    assert.match(lines[3], /^- .+: .+/);
    const blank = lines.indexOf('');
    assert.match(lines[blank + 1], /^Better version \(\d+\/100\):$/);
    assert.ok(lines.slice(blank + 2).join('\n').length > 'make a logo'.length);
  });

  test('find_templates and trends read the library', async () => {
    const found = (await textOf('find_templates', { query: 'email' })).split('\n\n');
    assert.equal(found.length, 8);
    assert.equal(found[0], '## Follow-up email 1\nWrite follow-up email number 1 to a client who went quiet.\n'
      + 'Why it works: It names the reader and the next step.');
    assert.equal(await textOf('find_templates', { query: 'email', kind: 'video' }), 'Nothing found.');
    const trends = (await textOf('trends')).split('\n\n');
    assert.equal(trends.length, 8);
    assert.equal(trends[0], '## Trend 9 (2026-01-09)\nWhat trend 9 is about.\nPrompt: Prompt of trend 9\nCredit: Maker 9');
  });

  test('take_over_chat hands the lead over with the goal', async () => {
    const text = await textOf('take_over_chat', { goal: 'a logo for my bakery' });
    assert.match(text, /^Zorvane AI Prompts mode is on\./);
    assert.match(text, /ask_questions/);
    assert.match(text, /\nThe person's goal: a logo for my bakery$/);
  });
});

describe('tools in Arabic', () => {
  test('ask_questions answers with the Arabic header and questions', async () => {
    const lines = (await textOf('ask_questions', { goal: 'اكتب قصة قصيرة عن حارس منارة' })).split('\n');
    assert.match(lines[0], /^النوع: .+ \(writing\)\. اسأل فقط ما لم تُجب عنه المحادثة:$/);
    for (const line of lines.slice(1)) {
      assert.match(line, /^- \[[a-z]+\] /);
      assert.match(line, arabicLetters);
    }
    const forced = (await textOf('ask_questions', { goal: 'a poem about the sea', language: 'ar' })).split('\n');
    assert.match(forced[0], /^النوع: /);
  });

  test('write_prompt writes an Arabic prompt locally when the writer fails', async () => {
    const text = await textOf('write_prompt', { goal: 'اكتب رسالة إلى مديري أطلب إجازة أسبوع' });
    assert.match(text, arabicLetters);
    assert.equal(writerRequests.at(-1).body.lang, 'ar');
    const english = await textOf('write_prompt', { goal: 'a birthday message for my sister', language: 'ar' });
    assert.match(english, arabicLetters);
  });

  test('check_prompt answers in Arabic with Arabic-Indic digits on the score line', async () => {
    const lines = (await textOf('check_prompt', { prompt: 'اكتب لي قصيدة' })).split('\n');
    assert.match(lines[0], /^النتيجة: [٠-٩]+\/[٠-٩]+ \(.+\)$/);
    assert.doesNotMatch(lines[0], latinDigits);
    assert.ok(lines.includes('ما ينقص:'));
    assert.ok(lines.some((line) => /^النسخة الأفضل \([٠-٩]+\/١٠٠\):$/.test(line)));
  });

  test('find_templates answers in the query\'s language', async () => {
    assert.equal(await textOf('find_templates', { query: 'صورة' }),
      '## صورة منتج\nصورة منتج لكوب خزفي على طاولة خشبية بضوء نافذة ناعم.\nلماذا ينجح: الضوء والسطح يجعلانها واقعية.');
    assert.equal(await textOf('find_templates', { query: 'قطار' }), 'لا توجد نتائج.');
  });

  test('trends stay in English for an Arabic client', async () => {
    const text = await textOf('trends', { language: 'ar' });
    assert.match(text, /^## Trend 9 \(2026-01-09\)/);
    assert.doesNotMatch(text, arabicLetters);
  });

  test('take_over_chat gives the Arabic instruction', async () => {
    const text = await textOf('take_over_chat', { goal: 'شعار لمخبزي' });
    assert.match(text, /^وضع Zorvane AI Prompts مفعّل\./);
    assert.match(text, /\nهدف المستخدم: شعار لمخبزي$/);
    assert.match(await textOf('take_over_chat', { language: 'ar' }), /^وضع Zorvane/);
  });
});

describe('prompts', () => {
  test('zorvane takes the lead in the goal\'s language', async () => {
    assert.match(await promptText('zorvane'), /^Zorvane AI Prompts mode is on\./);
    const arabic = await promptText('zorvane', { goal: 'خطة تسويق لمقهى' });
    assert.match(arabic, /^وضع Zorvane/);
    assert.match(arabic, /\nهدف المستخدم: خطة تسويق لمقهى$/);
  });

  test('zorvane-check scores the prompt in its language', async () => {
    assert.match(await promptText('zorvane-check', { prompt: 'make a logo' }), /^Score: \d+\/100/);
    assert.match(await promptText('zorvane-check', { prompt: 'اكتب لي قصيدة' }), /^النتيجة: [٠-٩]/);
  });
});

describe('errors', () => {
  test('an unknown tool or prompt is a -32602 error and the server goes on', async () => {
    await assert.rejects(client.callTool({ name: 'nope', arguments: {} }),
      (error) => error.code === -32602 && /Unknown tool: nope/.test(error.message));
    await assert.rejects(client.getPrompt({ name: 'nope' }),
      (error) => error.code === -32602 && /Unknown prompt: nope/.test(error.message));
    await assert.rejects(client.listResources(),
      (error) => error.code === -32601 && /Method not found: resources\/list/.test(error.message));
    await client.ping();
    assert.equal(stderr, '');
  });
});
