import { describe, expect, it } from 'vitest';
import { deployment, logLine, step } from '../../../test/deployment-fixtures';
import { artifactBaseName, deploymentArtifacts, logDownloadName } from './artifacts';

describe('deployment artifacts', () => {
  it.each([
    ['Production', 'production-a1b2c3d', 'a1b2c3d-production.log'],
    ['  EU / West (2) ', 'eu-west-2-a1b2c3d', 'a1b2c3d--eu-west-2-.log'],
    ['--qa--', 'qa-a1b2c3d', 'a1b2c3d--qa-.log'],
    ['Préview 42', 'pr-view-42-a1b2c3d', 'a1b2c3d-pr-view-42.log'],
  ])('names the files of %j', (environment_name, base, logName) => {
    const run = deployment({ environment_name, short_sha: 'a1b2c3d' });
    expect(artifactBaseName(run)).toBe(base);
    expect(logDownloadName(run)).toBe(logName);
  });

  it('makes three files without an image, sized in UTF-8 bytes', () => {
    const run = deployment({
      id: 'run-1',
      environment_name: 'Staging',
      steps: [step({ name: 'Prepare' }), step({ name: 'Deploy' })],
    });
    const lines = [logLine({ message: 'Déployé ✓' }), logLine({ level: 'warn', message: 'slow' })];
    const artifacts = deploymentArtifacts(run, lines);

    expect(artifacts.map((artifact) => [artifact.id, artifact.name, artifact.kind])).toEqual([
      ['run-1:logs', 'staging-a1b2c3d.log', 'Log bundle'],
      ['run-1:steps', 'staging-a1b2c3d-steps.json', 'Step timeline'],
      ['run-1:manifest', 'staging-a1b2c3d-manifest.json', 'Deployment manifest'],
    ]);
    const [logs, steps] = artifacts;
    expect(logs?.description).toBe('2 lines captured by the runner');
    expect(logs?.content).toBe(
      '2025-03-04T12:00:01Z INFO  Déployé ✓\n2025-03-04T12:00:01Z WARN  slow',
    );
    // Each "é" takes two bytes and "✓" three.
    expect(logs?.sizeBytes).toBe((logs?.content?.length ?? 0) + 1 + 1 + 2);
    expect(steps?.description).toBe('2 steps with durations and exit codes');
    expect(JSON.parse(steps?.content ?? '')).toEqual(run.steps);
    expect(steps?.content).toContain('\n  {\n    "name": "Prepare"');
  });

  it('writes the manifest members in order, with the login of whoever triggered the run', () => {
    const run = deployment({ image_digest: 'sha256:feed', url: null });
    const manifest = deploymentArtifacts(run, []).find(
      (artifact) => artifact.kind === 'Deployment manifest',
    );
    const parsed = JSON.parse(manifest?.content ?? '{}') as Record<string, unknown>;
    expect(Object.keys(parsed)).toEqual([
      'id',
      'environment',
      'branch',
      'commit_sha',
      'commit_message',
      'status',
      'strategy',
      'url',
      'image_digest',
      'previous_commit_sha',
      'duration_ms',
      'triggered_by',
      'created_at',
      'started_at',
      'finished_at',
    ]);
    expect(parsed.triggered_by).toBe('ada');
    expect(parsed.url).toBeNull();
  });

  it('adds the image as a reference to copy when the run has a digest', () => {
    const image = deploymentArtifacts(deployment({ id: 'r', image_digest: 'sha256:feed' }), []).at(
      -1,
    );
    expect(image).toEqual({
      id: 'r:image',
      name: 'sha256:feed',
      kind: 'Container image',
      description: 'Stored in the registry — copy the digest to pull it',
      sizeBytes: null,
      content: null,
      mime: 'text/plain;charset=utf-8',
      copyValue: 'sha256:feed',
      copyLabel: 'Copy image digest',
    });
  });
});
